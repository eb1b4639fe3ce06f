// SPDX-License-Identifier: GPL-3.0-or-later
// The file-open dialog with its filter of descriptions and patterns.
#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

class QWidget;

namespace platform {

// The file-open dialog. Its filter alternates descriptions and patterns,
// "Wave files|*.wav|All files|*.*", several patterns in one entry separated by
// ";", blanks around each part ignored; patterns match without case and
// "*.*" is every file. Linux
// file names have no types, so a caller may say what a pattern means here:
// widenPattern("*.bat", {"*.bat", "*.sh"}), or listExecutables("*.exe") for
// the files with the executable bit. The dialog starts in initialFolder (else the current
// folder) and, like the platform's, leaves the current folder where the
// chosen file is unless setChangesFolder(false).
//   OpenFileDialog dialog(this, "Wave files|*.wav");
//   const QString path = dialog.execute();   // empty when cancelled
class OpenFileDialog {
public:
    OpenFileDialog(QWidget* parent, const QString& filter);

    void setInitialFolder(const QString& folder) { folder_ = folder; }
    void setChangesFolder(bool change) { changesFolder_ = change; }
    // The entry of the filter shown first, counted from 1.
    void setFilterIndex(int index) { filterIndex_ = index; }
    // F1 and a Help button open the help at context (0: neither).
    void setHelpContext(int context) { helpContext_ = context; }
    int filterIndex() const { return filterIndex_; }

    void widenPattern(const QString& pattern, const QStringList& globs);
    void listExecutables(const QString& pattern);
    // Widens pattern to every sound file the player decodes.
    void widenToDecodedSounds(const QString& pattern);

    // The chosen file's full path; empty when cancelled.
    QString execute();

    // The entries of a filter string: description and patterns.
    struct Entry {
        QString description;
        QStringList patterns;
    };
    static std::vector<Entry> ParseFilter(const QString& filter);

private:
    QWidget* parent_;
    std::vector<Entry> entries_;
    std::map<QString, QStringList> globs_;
    QStringList executables_;
    QString folder_;
    bool changesFolder_ = true;
    int filterIndex_ = 1;
    int helpContext_ = 0;
};

} // namespace platform
