#pragma once
// The details window ("Szczegóły obiektu"): the last assessed file and its type.
// Created at start and kept for the whole run; its controls come with its
// subsystem.

#include "platform/Services.h"

#include <QDialog>

namespace miotelnik {

class TForm8 : public QDialog {
    Q_OBJECT
public:
    explicit TForm8(Services services, QWidget* parent = nullptr);

    Services& services() { return m_services; }

private:
    Services m_services;
};

}  // namespace miotelnik
