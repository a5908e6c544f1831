#pragma once
// The substance list of the mass and heat-quantity windows, filled from the table, and
// what choosing a row does to a window's heat of fusion.
#include <QString>
#include <cstdint>

#include "core/number_text.h"
#include "core/substances.h"
#include "shell/TComboBox.h"

// Appends every substance's name in table order; nothing is chosen and the text is empty.
inline void FillWithSubstances(TComboBox *box) {
    for (const tdani &substance : substances)
        box->addItem(QString::fromUtf8(substance.name.data(), qsizetype(substance.name.size())));
    box->setCurrentIndex(-1);
}

// Takes the chosen row's heat of fusion and returns it as the text to show.
inline QString TakeSubstance(int row, std::int32_t &selectedHeat) {
    selectedHeat = substances[std::size_t(row)].fusionHeat;
    return QString::fromStdString(WriteWhole(selectedHeat));
}
