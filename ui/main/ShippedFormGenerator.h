// The generator of the screen forms the system ships for the kinds nobody
// designed by hand: from a kind's data definition it writes the parts of
// a form (form-description text, as the form designer saves them), with
// the fields in the definition's order, each captioned with its Persian
// description. A dialog kind gets an edit per field of its dataset; a
// list kind, a grid of its dataset; a kind with detail parts, the master's
// edits over a grid per detail dataset; a screen whose own controls already
// show its data (a built-in grid or edits) keeps them, and its form adds
// the screen's title above them, so that no field stands twice. Amounts are right-aligned with
// thousands separators; a pick list is a combo box, a yes-or-no field a
// check box, a date has its calendar button and a field with a picker its
// ellipsis button. Fields the screen never shows (hidden, print-only,
// none, groups without a description, blobs) are left out, and so are the
// groups a module leaves to prints (another record's address-book group
// beside a sheet's own fields: read-only, tens of them, for the printed
// sheet's header rather than for a clerk typing it).
//
// The texts are kept as files in the module that owns the kind
// (<module>/shipped/generated/<Kind>.<OrvaId>.<Area>.dfm, which
// server/ShippedResourceForms.h reads); the test of the shipped screen
// forms compares them with what the generator makes today and writes them
// again when asked to.
//
//   TGeneratedForm f = GenerateScreenForm(row.DataDef(), GeneratedLayoutOf(row), row.FormCaption);
#pragma once

#include <QString>

#include <functional>

class TDataDef;
class TDDField;
struct TDefKindRow;

enum class TGeneratedLayout { Dialog, List, MasterDetail, TitleOnly, DetailDialog };

struct TGeneratedForm {
  QString FormDfm, MstHdrDfm, DetDfm;
};

// The layout a frame class asks for: its detail parts, or a dialog by its
// class name (…DlgFrame, …Dlg), or a list; `builtInShowsData`: the title
// alone.
TGeneratedLayout GeneratedLayoutOf(const QString& frameClassName, bool hasDetail, bool builtInShowsData);
// The same for a kind's row, its frame made for the designer to see
// whether its own controls show its data.
TGeneratedLayout GeneratedLayoutOf(const TDefKindRow& row);

// A module's rule naming fields a generated form leaves to prints; the
// rules of every module apply to every generated form.
void LeaveFieldsToPrints(std::function<bool(const TDDField&)> rule);

// Raises when the definition has no dataset definition or none of its
// fields can be shown.
TGeneratedForm GenerateScreenForm(TDataDef* dataDef, TGeneratedLayout layout, const QString& caption);
