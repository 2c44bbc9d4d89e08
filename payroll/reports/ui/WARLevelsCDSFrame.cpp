// The aggregated payroll reports' levels list and level dialog.
#include "payroll/reports/ui/WARLevelsCDSFrame.h"

#include "payroll/reports/ui/WAggedRepDD_DM.h"

#include "client/AccHU.h"
#include "client/WARLevels.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"
#include "ui/main/settings/SettingsProviders.h"

// Edits a collection of report levels in place. The list frame shows a local record per level,
// with caption and description computed through a short-lived TWARLevelBind, and opens the dialog
// for a change. The dialog fills its choices in Setup, shows the level in LoadLevel, checks the
// controls on OK and only then writes them back, so cancelling leaves the level as it was. The
// salary and event variants share this code and differ in the kinds and field groups offered. A
// registration function hands the list to the settings pages.
VIVUR_DEFINE_CLASS(TWARLevelsCDSFrame, TLocalCDSFrame, nullptr, [](TClassBuilder<TWARLevelsCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TWARLevelDlg, TForm, CreatableFactory<TWARLevelDlg>(), [](TClassBuilder<TWARLevelDlg>&) {})

namespace {

QString wal(const char* s) { return QString::fromUtf8(s); }

// The group number is what TWARContext::FindField takes as its first argument; the caption is what
// the user picks.
struct TWalGroup {
  int group;
  const char* caption;
};
const TWalGroup kWalSalaryGroups[] = {{1, "مشخصات پايه پرسنلي"},
                                      {2, "اطلاعات متغير ماهانه"},
                                      {3, "اطلاعات اصلي حقوق"},
                                      {5, "اطلاعات اصلي حقوق - وضعيت پيش از معوقه"}};
const TWalGroup kWalEventGroups[] = {{1, "مشخصات پايه پرسنلي"}, {2, "اطلاعات متغير ماهانه"}, {7, "رخداد"}};

// The kinds that depend on a chosen field; the others ignore the field group and number.
bool walIsEnumKind(int kind) { return kind == walEnum || kind == walEnumAcc || kind == walEnumDet; }

// The number behind the selected entry, stored in the pointer-sized object slot of the item; no
// real object is behind it. Gives -1 when nothing is selected.
int walObject(TComboBox* c) {
  const int i = c->ItemIndex();
  return i < 0 ? -1 : int(reinterpret_cast<intptr_t>(c->Items()->Objects(i)));
}

// Selects the entry carrying the value. A value that is not offered selects the first entry, and
// an empty list selects none.
void walSelectObject(TComboBox* c, int value) {
  for (int i = 0; i < c->Items()->Count(); ++i)
    if (int(reinterpret_cast<intptr_t>(c->Items()->Objects(i))) == value) {
      c->SetItemIndex(i);
      return;
    }
  c->SetItemIndex(c->Items()->Count() > 0 ? 0 : -1);
}

}  // namespace

// ---- the list ----

TWARLevelsCDSFrame::TWARLevelsCDSFrame(TComponent* owner) : TLocalCDSFrame(owner) {}

void TWARLevelsCDSFrame::AfterConstruction() {
  TLocalCDSFrame::AfterConstruction();
  SetLocalFields({{QStringLiteral("Order"), TFieldType::ftInteger, 0},
                  {QStringLiteral("AggLevelStr"), TFieldType::ftWideString, 250},
                  {QStringLiteral("Desc"), TFieldType::ftWideString, 250}});
  AddListColumns({{"Order", "ردیف", 40}, {"AggLevelStr", "سطح سرجمع", 200}, {"Desc", "توضيحات", 200}});
  SetItemHints(wal("سطح"));
  // Taken before the levels are loaded, because ItemToRecord needs its field lookup for the
  // captions.
  context_ = TWARContext::FromApp();
}

void TWARLevelsCDSFrame::LoadLevels(TWARLevels* levels, bool fromTranses) {
  // Set before loading, as ItemToRecord passes it on with each level.
  FromTranses = fromTranses;
  LoadCollection(levels);
}

void TWARLevelsCDSFrame::ItemToRecord(TCollectionItem* item) {
  // Made for the two texts only, so it is never bound to a source.
  const TWARLevelBind bind(*static_cast<TWARLevel*>(item), FromTranses, context_);
  TClientDataSet* ds = LocalCDS();
  ds->FieldByName(QStringLiteral("Order"))->SetAsInteger(item->Index() + 1);
  ds->FieldByName(QStringLiteral("AggLevelStr"))->SetAsString(bind.GetCaption());
  ds->FieldByName(QStringLiteral("Desc"))->SetAsString(bind.GetDescription());
}

int TWARLevelsCDSFrame::EditItem(TCollectionItem* item, int, int) {
  return TWARLevelDlg::EditLevel(*static_cast<TWARLevel*>(item), FromTranses, NoEventGroup) ? mrOk : mrCancel;
}

void TWARLevelsCDSFrame::CopyItem(TCollectionItem* source, TCollectionItem* item) { item->Assign(source); }

// ---- the level dialog ----

void TWARLevelDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 440, 330);
  SetCaption(wal(SWARLevelDlgCaption));
  lbl_LevelKind = PlaceCaptioned<TLabel>(this, this, "lbl_LevelKind", "نوع سطح اخذ سرجمع", 300, 14, 130);
  cb_LevelKind = PlaceControl<TComboBox>(this, this, "cb_LevelKind", 10, 12, 280, 24);
  cb_LevelKind->SetStyle(csDropDownList);
  cb_LevelKind->OnChange = [this](TObject*) { UpdateControls(); };
  lbl_EnumWFC = PlaceCaptioned<TLabel>(this, this, "lbl_EnumWFC", "نوع فيلد معينکننده", 300, 48, 130);
  cb_EnumWFC = PlaceControl<TComboBox>(this, this, "cb_EnumWFC", 10, 46, 280, 24);
  cb_EnumWFC->SetStyle(csDropDownList);
  // A field number has a meaning only within its group: number 5 of group 1 is not number 5 of
  // group 2. Choosing another group therefore drops the chosen field.
  cb_EnumWFC->OnChange = [this](TObject*) {
    EnumFieldNum = 0;
    showField();
  };
  lbl_EnumField = PlaceCaptioned<TLabel>(this, this, "lbl_EnumField", "فيلد معينکننده", 300, 82, 130);
  edt_EnumField = PlaceControl<TEdit>(this, this, "edt_EnumField", 40, 80, 250, 24);
  edt_EnumField->SetReadOnly(true);
  btn_SelEnumField = PlaceControl<TButton>(this, this, "btn_SelEnumField", 10, 80, 26, 24);
  btn_SelEnumField->SetCaption(QStringLiteral("..."));
  btn_SelEnumField->SetHint(wal("انتخاب فيلد معين کننده"));
  btn_SelEnumField->OnClick = [this](TObject*) { btn_SelEnumFieldClick(); };
  rg_OUMode = PlaceControl<TRadioGroup>(this, this, "rg_OUMode", 150, 114, 280, 64);
  rg_OUMode->SetCaption(wal("واحد سازماني"));
  rg_OUMode->Items()->Add(wal("عملياتي"));
  // The item order matters: index 0 is stored as OUMode 0 and index 1 as OUMode 1.
  rg_OUMode->Items()->Add(wal("يك سطح خاص"));
  rg_OUMode->OnClick = [this](TObject*) { UpdateControls(); };
  lbl_OULevel = PlaceCaptioned<TLabel>(this, this, "lbl_OULevel", "سطح", 110, 150, 30);
  edt_OULevel = PlaceControl<TEdit>(this, this, "edt_OULevel", 40, 148, 60, 24);
  ud_OULevel = PlaceControl<TUpDown>(this, this, "ud_OULevel", 20, 148, 18, 24);
  // The arrows stay between 1 and 20, but the text can still be typed over, so CheckLevel tests
  // the range again.
  ud_OULevel->SetMin(1);
  ud_OULevel->SetMax(20);
  ud_OULevel->SetAssociate(edt_OULevel);
  cb_HideNulls = PlaceCaptioned<TCheckBox>(this, this, "cb_HideNulls", "فقط موارد داراي اطلاعات", 10, 194, 420);
  cb_HideKindStr = PlaceCaptioned<TCheckBox>(this, this, "cb_HideKindStr", "توصيف سطح نمايش داده نشود", 10, 222, 420);
  AddOkCancel(this, 440, 330, btn_OK, btn_Cancel);
  context_ = TWARContext::FromApp();
}

void TWARLevelDlg::Setup(bool fromTranses, bool noEventGroup) {
  FromTranses = fromTranses;
  cb_LevelKind->Items()->Clear();
  // Runs over the kind numbers one by one, so they must be consecutive; a number unknown to
  // WARLevelKindCaption would give an empty entry. The two variants end at different kinds.
  for (int k = walEnum; k <= (fromTranses ? int(walFix) : int(walFixDet)); ++k)
    cb_LevelKind->Items()->AddObject(WARLevelKindCaption(k), reinterpret_cast<TObject*>(intptr_t(k)));
  cb_EnumWFC->Items()->Clear();
  auto add = [this](const TWalGroup& g) {
    cb_EnumWFC->Items()->AddObject(wal(g.caption), reinterpret_cast<TObject*>(intptr_t(g.group)));
  };
  if (fromTranses) {
    for (const TWalGroup& g : kWalEventGroups)
      if (!(g.group == 7 && noEventGroup))
        add(g);
  } else {
    for (const TWalGroup& g : kWalSalaryGroups)
      add(g);
  }
}

int TWARLevelDlg::Kind() const { return walObject(cb_LevelKind); }
int TWARLevelDlg::EnumWFC() const { return walObject(cb_EnumWFC); }

// Needs Setup first, since the selections search the entries it added.
void TWARLevelDlg::LoadLevel(const TWARLevel& l) {
  walSelectObject(cb_LevelKind, l.Kind);
  walSelectObject(cb_EnumWFC, l.EnumWFC);
  // Set after the group is selected, because the group's change handler clears the number.
  EnumFieldNum = l.EnumFieldNum;
  rg_OUMode->SetItemIndex(l.OUMode == 0 ? 0 : 1);
  ud_OULevel->SetPosition(std::clamp(l.OULevel, 1, 20));
  // The text shows the stored number unclamped. A stored 25 gives the arrows 20 and the text 25,
  // and CheckLevel, which reads the text, then refuses it for a fixed unit level.
  edt_OULevel->SetText(QString::number(l.OULevel));
  cb_HideNulls->SetChecked(l.HideNulls);
  cb_HideKindStr->SetChecked(l.HideKindStr);
  showField();
  UpdateControls();
}

void TWARLevelDlg::showField() {
  // Number 0, an absent lookup or an unknown field all leave the box empty.
  const TWFieldDef* f = EnumFieldNum > 0 && context_.FindField ? context_.FindField(EnumWFC(), EnumFieldNum) : nullptr;
  edt_EnumField->SetText(f ? f->Name : QString());
}

// Enables only what the selected kind uses. Disabled controls keep their contents; StoreLevel
// leaves those out.
void TWARLevelDlg::UpdateControls() {
  const int k = Kind();
  const bool enumKind = walIsEnumKind(k);
  for (TControl* c :
       std::initializer_list<TControl*>{lbl_EnumWFC, cb_EnumWFC, lbl_EnumField, edt_EnumField, btn_SelEnumField})
    c->SetEnabled(enumKind);
  rg_OUMode->SetEnabled(k == walOrgUnit);
  const bool fixed = k == walOrgUnit && rg_OUMode->ItemIndex() == 1;
  for (TControl* c : std::initializer_list<TControl*>{lbl_OULevel, edt_OULevel, ud_OULevel})
    c->SetEnabled(fixed);
}

void TWARLevelDlg::btn_SelEnumFieldClick() {
  const int group = EnumWFC();
  if (group <= 0 || !WAggedRepDD_DM)
    return;
  TWDDParams params;
  params.DataDef = WAggedRepDD().dd_WAggedRepPat;
  params.MstBaseGroup = group;
  params.FieldsOnly = true;
  // Kept in a local until the chooser returns, as the chooser parameters hold only a plain pointer
  // to it.
  auto mngr = TWDDMngr::New(params);
  TWFSParams p;
  p.Mngr = mngr.get();
  p.CategoriesLocked = true;
  // A bit mask by data type with the determinant bit alone, locked so that the user cannot widen
  // it.
  p.DataTypes = 1u << wdtEnum;
  p.DataTypesLocked = true;
  QList<TDDField*> chosen;
  if (!WFieldChooser() || !WFieldChooser()(p, chosen) || chosen.isEmpty())
    return;
  const auto* column = dynamic_cast<const TWDDField*>(chosen.first());
  if (!column || !column->FieldDef)
    return;
  // Only the number is kept; the group is the one selected in the combo box, which also limited
  // the chooser.
  EnumFieldNum = column->FieldDef->Num;
  showField();
}

// Tests only what the selected kind uses, so leftovers in disabled controls do not block OK.
void TWARLevelDlg::CheckLevel() {
  const int k = Kind();
  if (walIsEnumKind(k)) {
    if (EnumFieldNum <= 0)
      throw Exception(wal(SWARLevelNoEnumField));
    // The lookup can fail although a number is set, for example when the level names a field that
    // is no longer defined.
    const TWFieldDef* f = context_.FindField ? context_.FindField(EnumWFC(), EnumFieldNum) : nullptr;
    if (!f)
      throw Exception(wal(SWAREnumFieldNotFound));
    if (f->DataType != wdtEnum)
      throw Exception(FormatV(wal(SWARLevelNotEnumField), f->Name));
  }
  if (k == walOrgUnit && rg_OUMode->ItemIndex() == 1) {
    bool ok = false;
    const int level = edt_OULevel->GetText().trimmed().toInt(&ok);
    if (!ok || level < 1 || level > 20)
      throw Exception(wal(SWARLevelOULevelRange));
  }
}

void TWARLevelDlg::StoreLevel(TWARLevel& l) const {
  // A new level's values first.
  l.Kind = Kind();
  // Starting from fixed values keeps leftovers out of the level: a month level chosen after field
  // 12 was picked still stores field number 0.
  l.OUMode = 0;
  l.OULevel = 3;
  l.EnumWFC = FromTranses ? 1 : 3;
  l.EnumFieldNum = 0;
  if (walIsEnumKind(l.Kind)) {
    l.EnumWFC = EnumWFC();
    l.EnumFieldNum = EnumFieldNum;
  }
  if (l.Kind == walOrgUnit) {
    l.OUMode = rg_OUMode->ItemIndex() == 1 ? 1 : 0;
    // Converted without a test here, as EditLevel calls this only after CheckLevel has passed.
    if (l.OUMode == 1)
      l.OULevel = edt_OULevel->GetText().trimmed().toInt();
  }
  l.HideNulls = cb_HideNulls->Checked();
  l.HideKindStr = cb_HideKindStr->Checked();
}

bool TWARLevelDlg::EditLevel(TWARLevel& level, bool fromTranses, bool noEventGroup) {
  auto* d = Create<TWARLevelDlg>(nullptr);
  // Frees the dialog on each way out, exceptions included.
  struct Free {
    TWARLevelDlg* d;
    ~Free() { d->Free(); }
  } free{d};
  d->Setup(fromTranses, noEventGroup);
  d->LoadLevel(level);
  // A check that does not pass shows the same dialog again with the user's entries kept; only a
  // result other than OK leaves without storing.
  for (;;) {
    if (d->ShowModal() != mrOk)
      return false;
    if (RunDialogCheck([d] { d->CheckLevel(); }))
      break;
  }
  d->StoreLevel(level);
  return true;
}

void RegisterWARLevelsEditor() {
  RegisterSettingsLevelsEditor([](TComponent* owner, TWinControl* parent, TWARLevels* levels, bool forTranses) {
    auto* f = Create<TWARLevelsCDSFrame>(owner);
    f->SetName(QStringLiteral("ARLevelsFrame"));
    f->SetParent(parent);
    // Set before the levels are loaded and the dialog can be opened, so field group 7 is not
    // offered there.
    f->NoEventGroup = true;
    f->LoadLevels(levels, forTranses);
    return static_cast<TWinControl*>(f);
  });
}
