#pragma once
// The full path of the folder a folder tree has chosen, in an edit field
// beside the tree: it follows the tree, completes folder names as they are
// typed, and a typed path that names a folder becomes the tree's choice at
// once. A path that names no folder is shown in red with a tool tip that
// says so, and the tree keeps its choice.

#include <QLineEdit>

namespace miotelnik {

class FolderTree;

class FolderPathField : public QLineEdit {
    Q_OBJECT
public:
    FolderPathField(FolderTree* tree, QWidget* parent = nullptr);

private:
    void follow(const QString& path);
    void typed(const QString& text);
    void markValid(bool valid);

    FolderTree* m_tree;
    bool m_typing = false;
};

}  // namespace miotelnik
