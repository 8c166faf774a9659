#pragma once
// The restore window ("Odzyskiwanie plików z kopii zapasowej"); it also owns
// the archive component.
// Created at start and kept for the whole run; its controls come with its
// subsystem.

#include "platform/Services.h"

#include <QDialog>

namespace miotelnik {

class TForm9 : public QDialog {
    Q_OBJECT
public:
    explicit TForm9(Services services, QWidget* parent = nullptr);

    Services& services() { return m_services; }

private:
    Services m_services;
};

}  // namespace miotelnik
