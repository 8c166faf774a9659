#include "platform/ui/FolderPathField.h"

#include "platform/Language.h"
#include "platform/ui/FolderTree.h"

#include <QCompleter>
#include <QCoreApplication>

namespace miotelnik {

namespace {

const char* const kPathHint = QT_TRANSLATE_NOOP("Miotelnik", "Pełna ścieżka folderu do przeszukania.\n"
                                                             "Wpisz ścieżkę albo wybierz folder w drzewie.");
const char* const kNoFolderHint = QT_TRANSLATE_NOOP("Miotelnik", "Nie ma takiego folderu:\n%1");

}  // namespace

FolderPathField::FolderPathField(FolderTree* tree, QWidget* parent) : QLineEdit(parent), m_tree(tree)
{
    // The tree's own model completes: the folders it has read already, and
    // no second reader watching the same folders.
    auto* completer = new QCompleter(tree->model(), this);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setCaseSensitivity(Qt::CaseSensitive);
    setCompleter(completer);
    setToolTip(translated(kPathHint));
    setText(tree->currentFolder());

    connect(tree, &FolderTree::folderChanged, this, &FolderPathField::follow);
    connect(this, &QLineEdit::textEdited, this, &FolderPathField::typed);
    connect(completer, qOverload<const QString&>(&QCompleter::activated), this, &FolderPathField::typed);
    // Leaving the field with a path that names no folder shows the tree's
    // choice again: what the field shows is what a scan searches.
    connect(this, &QLineEdit::editingFinished, this, [this] {
        if (!m_tree->chooseFolder(text()))
            follow(m_tree->currentFolder());
    });
}

void FolderPathField::follow(const QString& path)
{
    markValid(true);
    if (m_typing)
        return;
    // The end of a long path shows: the chosen folder's own name.
    setText(path);
}

void FolderPathField::typed(const QString& text)
{
    m_typing = true;
    const bool chosen = m_tree->chooseFolder(text);
    m_typing = false;
    markValid(chosen || text.isEmpty());
}

void FolderPathField::markValid(bool valid)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, valid ? QPalette().color(QPalette::Text) : QColor(Qt::red));
    setPalette(p);
    setToolTip(valid ? translated(kPathHint) : translated(kNoFolderHint).arg(text()));
}

}  // namespace miotelnik
