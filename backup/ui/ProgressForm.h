#pragma once
// The backup progress window: a borderless silver box with a short animation.
// Created at start and kept for the whole run; its controls come with its
// subsystem.

#include "platform/Services.h"

#include <QDialog>

namespace miotelnik {

class TForm7 : public QDialog {
    Q_OBJECT
public:
    explicit TForm7(Services services, QWidget* parent = nullptr);

    Services& services() { return m_services; }

private:
    Services m_services;
};

}  // namespace miotelnik
