// What the inventory screens take of the proforma module, which sets it
// when it registers: until then no proforma table is there, the request
// lines' proforma references are neither shown nor read, and a proforma
// line has no caption to show.
#pragma once

#include <QString>
#include <functional>

namespace ProformaRefs {

// Whether the database keeps proformas and contracts.
inline bool Kept = false;
// The caption of an auxiliary proforma-line kind (prtr_AuxTransKind).
inline std::function<QString(int auxKind)> AuxTransKindCaption;

}  // namespace ProformaRefs
