// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The substance list of the mass and heat-quantity windows, filled from the table, and
// what choosing a row does to a window's heat of fusion.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/number_text.h"
#include "core/substances.h"
#include "shell/controls/TComboBox.h"

// Appends every substance's name in table order; nothing is chosen and the text is empty.
// All rows go in at once: the list then takes them in one step, not one by one.
inline void FillWithSubstances(TComboBox *box) {
    QStringList names;
    for (const physics::tdani &substance : physics::substances)
        names << QString::fromUtf8(substance.name.data(), qsizetype(substance.name.size()));
    box->addItems(names);
    box->setCurrentIndex(-1);
}

// Takes the chosen row's heat of fusion and returns it as the text to show.
inline QString TakeSubstance(int row, std::int32_t &selectedHeat) {
    selectedHeat = physics::substances[std::size_t(row)].fusionHeat;
    return QString::fromStdString(physics::WriteWhole(selectedHeat));
}
