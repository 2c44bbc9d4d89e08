// The address-book fields of a detail account in another definition: a
// placeholder field named dsd_DetToAddrTmpl plus a suffix (say
// dsd_DetToAddrTmpl_ICA) stands where they go, and the definition module
// that owns the definition replaces it at creation by the fields of the
// template, joined through _Dets, _AddressBook and _GeoLocs under aliases of
// their own, so that one definition can show the addresses of several
// details (a sheet's centre and its delivery centre).
#pragma once

#include <QString>

class TDataSetDef;
class TDDField;

// The template of the fields (table "No Use"; never merged directly): the
// detail (ab_DetKey, ab_DetCode, ab_DetName, ab_DetOName, ab_Key on
// "_Dets det"), its address-book row ("_AddressBook ab") and its place
// ("_GeoLocs gl"). Made on first use; lives as long as the program.
const TDataSetDef& DetToAddrTmpl();

// Replaces the placeholder dsd_DetToAddrTmpl<suffix> of def (found without
// regard to case; none: nothing happens) by a copy of every template field,
// in order: read-only, without provider flags, fetched only when used
// unless alwaysJoined, captioned with captionSuffix appended, named with
// suffix appended, read through the joins "_Dets <prefix>det" on
// "<prefix>det.det_Key = <detKeyExpr>" (nested in anchorJoin when one is
// named), "_AddressBook <prefix>ab" and "_GeoLocs <prefix>gl", all left
// outer and always joined when alwaysJoined. The document address, its
// foreign-script form and postal code fall back on the plain ones, the
// national identifier on the registration number.
void AddDetAddressFields(TDataSetDef* def, const QString& suffix, const QString& anchorJoin, bool alwaysJoined,
                         const QString& detKeyExpr, const QString& prefix, const QString& captionSuffix);

// A field AddDetAddressFields put into a definition: a template field's
// name with a suffix that starts with "_", read through the template's
// table under a prefixed alias. The record's own address-book fields (no
// suffix) are not.
bool IsDetAddressField(const TDDField& field);
