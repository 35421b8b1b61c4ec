/*
 * Checks how a screen's width and height map to a size class and to the wide and standard
 * families.
 */
#include <gtest/gtest.h>

#include "state/screen_size.h"

TEST(ScreenSize, ClassesAndFamilies) {
    // Class 7 takes the sizes without a class of their own, small ones too, such as 768x576. A
    // size can be in neither family, like 1280x720.
    struct Case { int w, h, sizeClass; bool wide, standard; } cases[] = {
        {640, 480, 0, false, true},    {800, 600, 1, false, false},   {1024, 768, 2, false, true},
        {1152, 864, 3, false, true},   {1280, 720, 4, false, false},  {1280, 960, 5, false, true},
        {1280, 1024, 6, false, true},  {1366, 768, 7, true, false},   {1920, 1200, 7, true, false},
        {1920, 1080, 7, false, false}, {2048, 1536, 7, false, true},  {768, 576, 7, false, true},
    };
    for (auto c : cases) {
        EXPECT_EQ(GetScreenSizeClass(c.w, c.h), c.sizeClass) << c.w << "x" << c.h;
        EXPECT_EQ(IsWideScreen(c.w, c.h), c.wide) << c.w << "x" << c.h;
        EXPECT_EQ(IsStandardScreen(c.w, c.h), c.standard) << c.w << "x" << c.h;
    }
}
