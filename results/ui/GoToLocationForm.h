#pragma once
// The go-to-location window: a borderless box that opens a file's folder.
// Created at start and kept for the whole run; its controls come with its
// subsystem.

#include "platform/Services.h"

#include <QDialog>

namespace miotelnik {

class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(Services services, QWidget* parent = nullptr);

    Services& services() { return m_services; }

private:
    Services m_services;
};

}  // namespace miotelnik
