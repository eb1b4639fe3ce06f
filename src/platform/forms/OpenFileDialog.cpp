// SPDX-License-Identifier: GPL-3.0-or-later
// The file-open dialog with its filter of descriptions and patterns.
#include "platform/forms/OpenFileDialog.h"

#include "platform/forms/DialogHelp.h"
#include "platform/sound/SoundPlayer.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>

namespace platform {

namespace {

// Hides the files without the executable bit while its entry is chosen.
class ExecutablesOnly : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setActive(bool active)
    {
        if (active == active_)
            return;
        active_ = active;
        // Makes the rows already listed be tested again.
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        if (!active_)
            return true;
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files)
            return true;
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        // Folders stay, so the user can still walk through them.
        return info.isDir() || info.isExecutable();
    }

private:
    bool active_ = false;
};

} // namespace

OpenFileDialog::OpenFileDialog(QWidget* parent, const QString& filter)
    : parent_(parent)
    , entries_(ParseFilter(filter))
{
}

std::vector<OpenFileDialog::Entry> OpenFileDialog::ParseFilter(const QString& filter)
{
    std::vector<Entry> entries;
    const QStringList parts = filter.split(u'|');
    // A last description without a pattern is dropped: "A|*.a|B" gives one entry. An empty filter
    // gives none, and execute then sets no filter lines.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        Entry entry {parts[i].trimmed(), {}};
        for (const QString& pattern : parts[i + 1].split(u';')) {
            if (!pattern.trimmed().isEmpty())
                entry.patterns << pattern.trimmed();
        }
        entries.push_back(entry);
    }
    return entries;
}

void OpenFileDialog::widenPattern(const QString& pattern, const QStringList& globs)
{
    // The key must equal the pattern as ParseFilter leaves it, trimmed and in the same case; a
    // second call for it replaces the first list.
    globs_[pattern] = globs;
}

void OpenFileDialog::widenToDecodedSounds(const QString& pattern)
{
    QStringList globs;
    for (const std::string_view ending : DecodedSoundEndings)
        globs << QStringLiteral("*") + QString::fromUtf8(ending.data(), static_cast<qsizetype>(ending.size()));
    widenPattern(pattern, globs);
}

void OpenFileDialog::listExecutables(const QString& pattern)
{
    executables_ << pattern;
}

QString OpenFileDialog::execute()
{
    QFileDialog dialog(parent_, QString(), folder_.isEmpty() ? QDir::currentPath() : folder_);
    // The desktop's own dialog where its platform theme gives one (GTK's or
    // KDE's, which go through the portal where one runs); Qt's own elsewhere,
    // as in the tests. A native dialog lists every file for "Programs".
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    AddHelpContext(dialog, helpContext_);

    // Qt's filter lines, each with a marker so two equal descriptions stay apart.
    QStringList lines;
    std::vector<bool> executableEntry;
    for (const Entry& entry : entries_) {
        QStringList globs;
        bool executable = false;
        for (const QString& pattern : entry.patterns) {
            if (executables_.contains(pattern)) {
                executable = true;
                globs << QStringLiteral("*");
            } else if (const auto found = globs_.find(pattern); found != globs_.end()) {
                globs << found->second;
            } else if (pattern == QStringLiteral("*.*")) {
                // All files, with a dot in the name or not.
                globs << QStringLiteral("*");
            } else {
                globs << pattern;
            }
        }
        globs.removeDuplicates();
        lines << QStringLiteral("%1 (%2)").arg(entry.description, globs.join(u' '));
        executableEntry.push_back(executable);
    }
    // Qt names an entry by its line, or by its description alone where the
    // details are hidden.
    const auto entryOf = [&](const QString& name) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (name == lines[i] || name == entries_[i].description)
                return static_cast<int>(i);
        }
        return -1;
    };
    if (!lines.isEmpty()) {
        dialog.setNameFilters(lines);
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        const int first = std::clamp(filterIndex_, 1, static_cast<int>(lines.size())) - 1;
        dialog.selectNameFilter(lines[first]);
        if (std::find(executableEntry.begin(), executableEntry.end(), true) != executableEntry.end()) {
            auto* proxy = new ExecutablesOnly(&dialog);
            dialog.setProxyModel(proxy);
            proxy->setActive(executableEntry[first]);
            QObject::connect(
                &dialog, &QFileDialog::filterSelected, proxy, [proxy, &entryOf, &executableEntry](const QString& name) {
                    const int index = entryOf(name);
                    proxy->setActive(index >= 0 && executableEntry[index]);
                });
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = QFileInfo(dialog.selectedFiles().front()).absoluteFilePath();
    if (const int index = entryOf(dialog.selectedNameFilter()); index >= 0)
        filterIndex_ = index + 1;
    if (changesFolder_)
        QDir::setCurrent(QFileInfo(path).absolutePath());
    return path;
}

} // namespace platform
