/*
 * Checks how the start language is picked and how a change of language takes hold, using small
 * language files written into a temporary data root. Choosing a language yields only an id, while
 * loading or changing one also fills the text tables and sets LanguageId. The saved choice travels
 * through the settings file, so the tests write or read that file as well as the globals.
 */
#include <gtest/gtest.h>

#include "flow/language_choice.h"
#include "state/language.h"
#include "state/settings_file.h"
#include "support/temp_data_root.h"

namespace {
// The name's length counts UTF-16 units, not bytes, and each unit goes out low byte first:
// "English" makes 12 bytes of header and 14 of text.
std::string LanguageFile(const std::u16string &name) {
    std::string out;
    auto put = [&](int32_t v) { out.append(reinterpret_cast<const char *>(&v), 4); };
    put(1);
    put(0);
    put(static_cast<int32_t>(name.size()));
    for (char16_t c : name) {
        out += static_cast<char>(c & 0xFF);
        out += static_cast<char>(c >> 8);
    }
    return out;
}
}  // namespace

TEST(LanguageChoice, StartsInTheSavedLanguageOrTheFirstOffered) {
    TempDataRoot root;
    EXPECT_TRUE(OfferedLanguageIds().empty());
    EXPECT_FALSE(ChooseStartLanguage({}).has_value());
    root.WriteFile("languages/154.lqt", LanguageFile(u"Portugu\u00eas"));
    root.WriteFile("languages/97.lqt", LanguageFile(u"English"));
    root.WriteFile("languages/999.lqt", LanguageFile(u"Other"));
    root.WriteFile("languages/3.lqt", LanguageFile(u"Deutsch"));
    auto offered = OfferedLanguageIds();
    ASSERT_EQ(offered, (std::vector<int32_t>{3, 97, 154}));  // the probe order, not the folder's
    // The null case comes first because the settings file, once written, stays for the later
    // cases.
    struct Case { const char *setting; int32_t expected; } cases[] = {
        {nullptr, 97}, {"154", 154}, {"abc", 97}, {"5", 97}, {"../97", 97}, {"999", 999}, {"3", 3}};
    for (auto c : cases) {
        if (c.setting) root.WriteFile("quorvanel.ini", std::string("[opcoes]\nlanguage=") + c.setting + "\n");
        EXPECT_EQ(ChooseStartLanguage(offered), c.expected) << (c.setting ? c.setting : "no key");
    }
}

TEST(LanguageChoice, ChangingLanguageRefillsTheTablesAndRemembersIt) {
    TempDataRoot root;
    root.WriteFile("languages/97.lqt", LanguageFile(u"English"));
    root.WriteFile("languages/154.lqt", LanguageFile(u"Portugu\u00eas"));
    ASSERT_TRUE(LoadAndApplyLanguage(97));
    EXPECT_EQ(GetLanguageText(0), u"English");
    ASSERT_TRUE(ChangeLanguage(154));
    EXPECT_EQ(GetLanguageText(0), u"Portugu\u00eas");
    EXPECT_EQ(LanguageId, 154);
    EXPECT_EQ(ReadSetting(SettingsSection, "language"), "154");
    // This root has no file for language 3, so the id and the saved setting must both stay at 154.
    EXPECT_FALSE(ChangeLanguage(3));
    EXPECT_EQ(LanguageId, 154);
    EXPECT_EQ(ReadSetting(SettingsSection, "language"), "154");
}

TEST(LanguageChoice, ADamagedStartLanguageFallsBackToTheNextOfferedOne) {
    TempDataRoot root;
    EXPECT_FALSE(LoadStartLanguage({}).has_value());
    root.WriteFile("languages/97.lqt", LanguageFile(u"English"));
    root.WriteFile("languages/154.lqt", "\x05");  // shorter than its count
    root.WriteFile("quorvanel.ini", "[opcoes]\nlanguage=154\n");
    EXPECT_EQ(LoadStartLanguage({97, 154}), 97);
    EXPECT_EQ(LanguageId, 97);
    EXPECT_EQ(GetLanguageText(0), u"English");
    root.WriteFile("languages/97.lqt", "\x05");
    EXPECT_FALSE(LoadStartLanguage({97, 154}).has_value());
}
