#pragma once
// The three browsing controls of the restore windows: a drive box over the
// mounted volumes, a folder list (the chosen folder's parents above it, its
// subfolders below) and a file list box that shows one folder's files by a
// wildcard mask.

#include <QComboBox>
#include <QListWidget>
#include <QString>

namespace miotelnik {

class TDriveComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TDriveComboBox(QWidget* parent = nullptr);

    // The mount point shown (with its trailing '/').
    QString drive() const { return currentText(); }
    // Shows the volume that holds `path` (the longest matching mount point).
    void showVolumeOf(const QString& path);

signals:
    void driveChanged(const QString& root);
};

class TDirectoryListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TDirectoryListBox(QWidget* parent = nullptr);

    // The folder shown, without a trailing '/' ("/" for the root).
    QString directory() const { return m_directory; }
    void setDirectory(const QString& path);

signals:
    void directoryChanged(const QString& path);

private:
    QString m_directory;
};

class TFileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TFileListBox(const QString& mask, QWidget* parent = nullptr);

    QString mask() const { return m_mask; }
    QString directory() const { return m_directory; }
    void setDirectory(const QString& path);
    // Lists the folder again.
    void refresh();
    // The full path of the chosen file; empty when none is chosen.
    QString fileName() const;

private:
    QString m_mask;
    QString m_directory;
};

}  // namespace miotelnik
