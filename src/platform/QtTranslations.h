#pragma once
// Qt's own texts (standard buttons; the file, folder, colour and message dialogs) in
// Japanese like every other text of the program, whatever the desktop's language.

namespace platform {

// Loads Qt's Japanese translation into the running application once. Returns false,
// changing nothing, when the translation is not installed: those texts stay English.
bool installQtJapanese();

} // namespace platform
