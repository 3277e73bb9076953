#pragma once
// Typed text from the window reaches the focused text field: characters are inserted,
// Backspace deletes, Return ends the edit.
namespace engine::ui {

class EventSystem;

// Registers the input hook once; returns its id.
int InstallTextInput(EventSystem& events);
// Asks the window for text input while a field is focused (the on-screen keyboard's
// counterpart on a desktop).
void SetTextInputActive(bool on);

}  // namespace engine::ui
