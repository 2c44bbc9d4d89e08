#include "inventory/base/ui/InvArtKindsDD_DM.h"

#include "client/AccHU.h"
#include "client/FormKindCaptions.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/InvKindMaps.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/StocksCDSFrame.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Strings.h"
#include "ui/framework/SimpleSelDlg.h"

TInvArtKindsDD_DM* InvArtKindsDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TInvArtKindsDD_DM, TDataModule, CreatableFactory<TInvArtKindsDD_DM>(),
                   [](TClassBuilder<TInvArtKindsDD_DM>& b) {
                     using M = TInvArtKindsDD_DM;
                     b.MemberField("dd_RcvInvArtKinds", &M::dd_RcvInvArtKinds);
                     b.MemberField("dd_ExtInvArtKinds", &M::dd_ExtInvArtKinds);
                     b.MemberField("dd_InvPreArtKinds", &M::dd_InvPreArtKinds);
                     b.MemberField("dsd_RcvInvArtKinds", &M::dsd_RcvInvArtKinds);
                     b.MemberField("dsd_ExtInvArtKinds", &M::dsd_ExtInvArtKinds);
                     b.MemberField("dsd_InvPreArtKinds", &M::dsd_InvPreArtKinds);
                     b.Method("DataModuleCreate", &M::DataModuleCreate);
                     b.Method("DefinableNameEditBtnClick", &M::DefinableNameEditBtnClick);
                     b.Method("iak_StockCodeEditBtnClick", &M::iak_StockCodeEditBtnClick);
                   })

namespace {

// One list's positions with their captions into the two kind fields.
void fillPickList(TDataSetDef* dsd, const char* prefix, int count, int (*kindAt)(int), bool withPeriod) {
  if (!dsd)
    return;
  for (const char* stem : {"_TransKinds", "_DefaultTransKind"}) {
    TDDField* f = dsd->FindField(QString::fromLatin1(prefix) + QLatin1String(stem));
    if (!f)
      continue;
    f->PickList()->Clear();
    f->ValueList()->Clear();
    for (int p = 0; p < count; ++p) {
      f->PickList()->Add(InvArtKindName(kindAt(p), withPeriod));
      f->ValueList()->Add(QString::number(p));
    }
  }
}

}  // namespace

TInvArtKindsDD_DM::TInvArtKindsDD_DM(TComponent* owner) : TDataModule(owner) {
  PrepareInvBaseModule(StaticClassInfo());
  if (!InvArtKindsDD_DM)
    InvArtKindsDD_DM = this;
}

TInvArtKindsDD_DM::~TInvArtKindsDD_DM() {
  if (InvArtKindsDD_DM == this)
    InvArtKindsDD_DM = nullptr;
}

QStringList TInvArtKindsDD_DM::DfmResources() const { return {InvBaseModuleText("TInvArtKindsDD_DM")}; }

TInvArtKindsDD_DM& RequireInvArtKindsDD() {
  if (!InvArtKindsDD_DM)
    throw Exception(QStringLiteral("Sys Error: TInvArtKindsDD_DM is not made"));
  return *InvArtKindsDD_DM;
}

void TInvArtKindsDD_DM::DataModuleCreate(TObject*) {
  fillPickList(dsd_RcvInvArtKinds, "iak", 18, InvKindMaps::RcvKindByIndex, true);
  fillPickList(dsd_ExtInvArtKinds, "iak", 18, InvKindMaps::ExtKindByIndex, true);
  fillPickList(dsd_InvPreArtKinds, "ipak", 24, InvKindMaps::PreKindByIndex, false);
}

int TInvArtKindsDD_DM::RcvKindIndex(int kind) const { return InvKindMaps::RcvKindIndex(kind); }
int TInvArtKindsDD_DM::ExtKindIndex(int kind) const { return InvKindMaps::ExtKindIndex(kind); }
int TInvArtKindsDD_DM::RcvKindByIndex(int position) const { return InvKindMaps::RcvKindByIndex(position); }
int TInvArtKindsDD_DM::ExtKindByIndex(int position) const { return InvKindMaps::ExtKindByIndex(position); }
int TInvArtKindsDD_DM::PreKindIndex(int kind) const { return InvKindMaps::PreKindIndex(kind); }
int TInvArtKindsDD_DM::PreKindByIndex(int position) const { return InvKindMaps::PreKindByIndex(position); }

bool TInvArtKindsDD_DM::GetInvArtKindCode(int key, int& code) {
  QVariant value;
  if (RequireInvApp().ServerLookup(QStringLiteral("_InvArtKinds"), QStringLiteral("iak_Code"), key,
                                   QStringLiteral("iak_Key"), value) < 1)
    return false;
  code = value.toInt();
  return true;
}

QString GetInvArtClassCaption(int cls) {
  static const char* const captions[] = {
      "ورود كالا",   "خروج كالا",    "موجودي ابتداي دوره",       "موجودي انتهاي دوره",
      "انبارگرداني", "نقل و انتقال", "اصلاح بهاي كالاهاي وارده", "تعديل"};
  return cls >= 0 && cls < 8 ? u(captions[cls]) : QString();
}

// ---- the designed forms of a kind ----

int TInvArtKindsDD_DM::DefinableFormKind(const QString& fieldName, int cls) {
  // The screen numbers: receipt, issue and request sheets, then the
  // quantity-only receipt and issue sheets.
  struct Slot {
    const char* stem;
    int receipt, issue, request;
  };
  static const Slot kSlots[] = {
      {"ZfdName", 342, 353, 335},          {"ZfdArtDlgName", 343, 354, 336}, {"ZfdTransDlgName", 344, 355, 337},
      {"MDName", 342, 353, 335},           {"NFZfdName", 387, 390, -1},      {"NFZfdArtDlgName", 388, 391, -1},
      {"NFZfdTransDlgName", 389, 392, -1}, {"NFMDName", 387, 390, -1},
  };
  const bool request = fieldName.startsWith(QLatin1String("ipak_"), Qt::CaseInsensitive);
  const QString stem = fieldName.section(QLatin1Char('_'), 1);
  for (const Slot& s : kSlots) {
    if (stem.compare(QLatin1String(s.stem), Qt::CaseInsensitive) != 0)
      continue;
    if (request) {
      if (s.request < 0)
        break;
      return s.request;
    }
    if (cls == 0)
      return s.receipt;
    if (cls == 1)
      return s.issue;
    throw Exception(QString::fromLatin1(SUnknownKindClass));
  }
  throw Exception(QString::fromLatin1(SUnknownKindField));
}

void TInvArtKindsDD_DM::DefinableNameEditBtnClick(TObject* Sender) {
  if (TField* nameField = ControlField(Sender))
    ChooseDefinableForm(nameField);
}

void TInvArtKindsDD_DM::ChooseDefinableForm(TField* nameField) {
  if (!nameField || !nameField->DataSet())
    return;
  TDataSet* ds = nameField->DataSet();
  const QString name = nameField->FieldName;
  int cls = -1;
  if (name.startsWith(QLatin1String("iak_"), Qt::CaseInsensitive)) {
    TField* clsField = ds->FindField(QStringLiteral("iak_Class"));
    if (!clsField || clsField->IsNull())
      throw Exception(u(SKindClassNotSet));
    cls = clsField->AsInteger();
  }
  const int kind = DefinableFormKind(name, cls);
  const bool columnSet = name.endsWith(QLatin1String("MDName"), Qt::CaseInsensitive);
  // The number field beside the name: iak_ZfdName -> iak_Zfd.
  TField* numField = ds->FieldByName(name.left(name.size() - 4));
  const QString sql =
      columnSet ? QStringLiteral(
                      "pmd_Num, pmd_OrvaId, pmd_Desc from _PrnMetaData where pmd_Kind = ? "
                      "order by pmd_Order")
                : QStringLiteral("fd_Num, fd_OrvaId, fd_Name from _FormDef where fd_Kind = ? order by fd_Order");
  auto* dlg = Create<TSimpleSelDlg>(nullptr);
  struct Free {
    TSimpleSelDlg* d;
    ~Free() { d->Free(); }
  } free{dlg};
  dlg->SetCaption(u("انتخاب فرم"));
  dlg->SetTitle(FormatV(u("فرمهاي %s"), GetFormKindCaption(kind, columnSet)));
  dlg->ClearItems();
  dlg->AddItem(u(SSystemFormItem), 0);
  const int current = numField->IsNull() ? 0 : numField->AsInteger();
  bool listed = current == 0;
  int count = 1, first = 0;
  TOrvaCDS& q = *RequireInvApp().ReqCDS();
  q.Close();
  q.ProviderName = QStringLiteral("_FreeCmdDP");
  q.CommandText = sql;
  q.PacketRecords = -1;
  q.Params().Clear();
  q.Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P1")).Value = kind;
  q.Open();
  for (; !q.Eof(); q.Next()) {
    const int num = q.Fields()[0]->AsInteger();
    QString text = q.Fields()[2]->AsString();
    if (!q.Fields()[1]->IsNull() && q.Fields()[1]->AsInteger() > 0)
      text += FormatV(QStringLiteral(" - [%d]"), q.Fields()[1]->AsInteger());
    dlg->AddItem(text, num);
    if (count++ == 1)
      first = num;
    listed = listed || num == current;
  }
  q.Close();
  dlg->FitListWidth();
  // The current form; one not listed gives the first form after the
  // system's item.
  dlg->SelectValue(listed ? current : (count > 1 ? first : 0));
  if (dlg->ShowModal() != mrOk)
    return;
  const int chosen = dlg->GetSelectedValue();
  EnsureEditing(ds);
  if (chosen < 1) {
    numField->Clear();
    nameField->Clear();
  } else {
    numField->SetAsInteger(chosen);
    // The shown text without the maker's mark.
    QString text = dlg->GetSelectedText();
    const int mark = text.lastIndexOf(QLatin1String(" - ["));
    nameField->SetAsString(mark > 0 ? text.left(mark) : text);
  }
}

void TInvArtKindsDD_DM::iak_StockCodeEditBtnClick(TObject* Sender) {
  TField* field = ControlField(Sender);
  int code = 0, key = 0;
  if (field)
    code = field->IsNull() ? 0 : field->AsInteger();
  else if (auto* edit = dynamic_cast<IZfdNumEditor*>(Sender))
    code = edit->GetAsInteger();
  if (!SelectStockByDlg(key, code))
    return;
  if (field) {
    EnsureEditing(field->DataSet());
    field->SetAsInteger(code);
  } else if (auto* edit = dynamic_cast<IZfdNumEditor*>(Sender)) {
    edit->SetAsInteger(code);
  }
}
