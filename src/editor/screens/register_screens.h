#pragma once
// Registers the team editor's screens with the screen registry.
void RegisterEditorScreens();
