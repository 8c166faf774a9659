#pragma once
// The full-list window: every found path in a wide, sizeable window.
// Created at start and kept for the whole run; its controls come with its
// subsystem.

#include "platform/Services.h"

#include <QDialog>

namespace miotelnik {

class TForm1 : public QDialog {
    Q_OBJECT
public:
    explicit TForm1(Services services, QWidget* parent = nullptr);

    Services& services() { return m_services; }

private:
    Services m_services;
};

}  // namespace miotelnik
