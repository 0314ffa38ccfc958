#pragma once
// Qt's own texts in Brazilian Portuguese: the buttons of message boxes and dialogs, an edit's
// context menu, the file dialog's captions and buttons. They come from Qt's translation catalogue
// qtbase_pt_BR, installed with the system's Qt (Debian: qt6-translations-l10n). Depends on Qt Core
// alone, so that a host program can build it without the rest of this layer.

class QString;

namespace erp::ui {

// Installs the catalogue in the running application, once (later calls do nothing and say whether
// it is installed). The interface speaks Brazilian Portuguese whatever the system's language is.
// Returns false when there is no application or the catalogue is not installed: Qt's own texts
// then stay in English.
bool InstallQtTranslation();

// The catalogue's file where Qt keeps its translations (empty when it is not installed).
QString QtTranslationFile();

}  // namespace erp::ui
