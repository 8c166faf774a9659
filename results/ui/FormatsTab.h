#pragma once
// The "Opisy formatów" tab: every file-name mask the program knows with its
// description and category icon, the icon legend, and the switch between
// design order and alphabetical order.

#include <QIcon>
#include <QList>
#include <QObject>

#include <functional>

class QCheckBox;
class QTreeWidget;
class QWidget;

namespace miotelnik {

class FormatsTab : public QObject {
    Q_OBJECT
public:
    // Builds the tab on `TabSheet4`; `linuxLeftoversOn` tells whether the
    // Linux group is searched (the column caption counts it then).
    FormatsTab(QWidget* TabSheet4, std::function<bool()> linuxLeftoversOn, QObject* parent);

    void SortedClick();
    // The column caption, with or without the Linux group.
    void showFormatCounts();

    QTreeWidget* ListView;     // caption and description of every known mask
    QList<QIcon> ImageFormaty; // the eight category icons
    QCheckBox* Sorted;         // alphabetical order while checked

private:
    void fillFormatList(bool alphabetical);

    std::function<bool()> m_linuxLeftoversOn;
};

}  // namespace miotelnik
