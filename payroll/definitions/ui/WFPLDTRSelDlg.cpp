/*
 * Builds and runs a modal dialog that hands back two field keys belonging to one event kind.
 * AfterConstruction creates the controls in code, Setup then loads the kinds from the database and
 * shows the starting fields, and ChooseField passes the selected kind on to the payroll field
 * chooser. The two picks live in EnumField and ValueField, while the read-only boxes merely show
 * their captions. FormCloseQuery guards the OK button, and SelectFields carries the keys in and
 * out for callers.
 */
#include "payroll/definitions/ui/WFPLDTRSelDlg.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/DataDef.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/definitions/ui/WWageFieldServices.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/language/WFieldMngr.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TWFPLDTRSelDlg, TForm, nullptr, [](TClassBuilder<TWFPLDTRSelDlg>& b) {
  b.Method("cb_TransKindChange", &TWFPLDTRSelDlg::cb_TransKindChange);
})

namespace {

QString dtr(const char* s) { return QString::fromUtf8(s); }

// The events' manager base group and the chooser's category of event
// fields.
constexpr int kDtrEventsBase = 7;
constexpr int kDtrEventsCategory = 9;

}  // namespace

TWFPLDTRSelDlg::TWFPLDTRSelDlg(TComponent* owner) : TForm(owner) {}

// The controls exist once this has run, so Setup, which fills the combo and the boxes, has to come
// after it. The boxes are read-only because a pick enters through ChooseField, which sets the key
// together with its caption.
void TWFPLDTRSelDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetName(QStringLiteral("WFPLDTRSelDlg"));
  constexpr int w = 420, h = 150;
  SetDialogFrame(this, w, h);
  SetCaption(dtr(SWFPLDTRCaption));
  lbl_TransKind = PlaceCaptioned<TLabel>(this, this, "lbl_TransKind", "نوع رخداد", 300, 14, 110);
  cb_TransKind = PlaceControl<TComboBox>(this, this, "cb_TransKind", 10, 10, 280, 24);
  cb_TransKind->SetStyle(csDropDownList);
  cb_TransKind->OnChange = [this](TObject* s) { cb_TransKindChange(s); };
  lbl_EnumField = PlaceCaptioned<TLabel>(this, this, "lbl_EnumField", "فيلد معين کننده", 300, 46, 110);
  edt_EnumField = PlaceControl<TEdit>(this, this, "edt_EnumField", 40, 42, 250, 24);
  edt_EnumField->SetReadOnly(true);
  btn_EnumField = PlaceControl<TButton>(this, this, "btn_EnumField", 10, 42, 26, 24);
  btn_EnumField->SetCaption(QStringLiteral("..."));
  btn_EnumField->SetHint(dtr("انتخاب فيلد معين کننده رخداد"));
  btn_EnumField->OnClick = [this](TObject*) { ChooseField(true); };
  lbl_ValueField = PlaceCaptioned<TLabel>(this, this, "lbl_ValueField", "فيلد عددي", 300, 78, 110);
  edt_ValueField = PlaceControl<TEdit>(this, this, "edt_ValueField", 40, 74, 250, 24);
  edt_ValueField->SetReadOnly(true);
  btn_ValueField = PlaceControl<TButton>(this, this, "btn_ValueField", 10, 74, 26, 24);
  btn_ValueField->SetCaption(QStringLiteral("..."));
  btn_ValueField->SetHint(dtr("انتخاب فيلد عددي رخداد"));
  btn_ValueField->OnClick = [this](TObject*) { ChooseField(false); };
  AddOkCancel(this, w, h, btn_Ok, btn_Cancel);
  OnCloseQuery = [this](TObject*, bool& canClose) { FormCloseQuery(canClose); };
}

void TWFPLDTRSelDlg::Setup(int enumField, int valueField) {
  TWCltFieldMngrs& m = WCltFieldMngrs();
  int kind = 0;
  // The starting pair is taken whole or not at all: with keys 12 and 0 neither member is set and
  // kind stays 0.
  if (enumField > 0 && valueField > 0) {
    EnumField = enumField;
    ValueField = valueField;
    // The kind comes from the determinant field's definition alone. A key that is unknown or is no
    // event field leaves kind at 0, which matches no positive trk_Key below, so the first row gets
    // selected.
    if (const auto* def = dynamic_cast<const TWTransFieldDef*>(m.Trans.FindByKey(enumField)))
      kind = def->TransKindKey;
  }
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No accounting application object"));
  a->OpenReqSQL(QStringLiteral("trk_Key, trk_Code, trk_Name from _WTransKinds order by trk_Code"));
  TOrvaCDS* ds = a->ReqCDS();
  cb_TransKind->Items()->Clear();
  // Row to select, 0 unless the kind turns up. The count is read before the row is added, so it
  // equals the new row's index: a match on the third record gives 2.
  int at = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int key = ds->GetFieldInt(QStringLiteral("trk_Key"));
    if (key == kind)
      at = cb_TransKind->Items()->Count();
    cb_TransKind->Items()->AddObject(QStringLiteral("(%1) %2")
                                         .arg(ds->GetFieldInt(QStringLiteral("trk_Code")))
                                         .arg(ds->GetFieldStr(QStringLiteral("trk_Name"))),
                                     LookupKeyObject(key));
  }
  ds->Close();
  // An empty list needs -1: TransKindKey then answers 0, and ChooseField returns without opening
  // the chooser.
  cb_TransKind->SetItemIndex(cb_TransKind->Items()->Count() > 0 ? at : -1);
  showField(true);
  showField(false);
}

int TWFPLDTRSelDlg::TransKindKey() const {
  const int i = cb_TransKind->ItemIndex();
  return i < 0 ? 0 : LookupKeyOf(cb_TransKind->Items(), i);
}

void TWFPLDTRSelDlg::showField(bool enumField) {
  QString text;
  WCltFieldMngrs().Trans.GetCaptionByKey(enumField ? EnumField : ValueField, text);
  (enumField ? edt_EnumField : edt_ValueField)->SetText(text);
}

void TWFPLDTRSelDlg::cb_TransKindChange(TObject*) {
  // Both fields were picked among the former kind's fields, so neither may outlive the change.
  EnumField = ValueField = 0;
  showField(true);
  showField(false);
}

void TWFPLDTRSelDlg::ChooseField(bool enumField) {
  const int kind = TransKindKey();
  if (kind <= 0)
    return;
  const QString caption = enumField ? btn_EnumField->Hint() : btn_ValueField->Hint();
  int key = 0;
  // A declined chooser leaves the earlier key and its caption as they were.
  if (!ChooseWDefinedField(kDtrEventsBase, 0, kDtrEventsCategory, kind,
                           enumField ? WFPLDTREnumTypes : WFPLDTRValueTypes, caption, key))
    return;
  (enumField ? EnumField : ValueField) = key;
  showField(enumField);
}

void TWFPLDTRSelDlg::FormCloseQuery(bool& canClose) {
  // Cancel passes without any check, as does OK with both keys positive; OK with a key still 0
  // keeps the dialog open.
  if (ModalResult() != mrOk || (EnumField > 0 && ValueField > 0))
    return;
  canClose = false;
  ShowMessageDlg(dtr(SWFPLDTRNotSet), mtError, MsgBtn(mbOK));
}

bool TWFPLDTRSelDlg::SelectFields(int& enumField, int& valueField) {
  return RunDialog<TWFPLDTRSelDlg>([&](TWFPLDTRSelDlg* d) { d->Setup(enumField, valueField); },
                                   [&](TWFPLDTRSelDlg* d) {
                                     enumField = d->EnumField;
                                     valueField = d->ValueField;
                                   });
}
