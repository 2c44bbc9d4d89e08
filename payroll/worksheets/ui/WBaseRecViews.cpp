/*
 * Turns payroll records into one text line per payroll field for the record views, with the
 * parameters and dialog pages that steer the work. The pages carry ticks and numbers to and from
 * the parameters through SetParams and GetParams, and their Validate methods throw on choices that
 * cannot be used. ApplyFilters puts the person conditions and order on a dataset definition and
 * refreshes the captions that GetReportVariable later returns. Run then walks the fetched rows,
 * sifts the field definitions by the type and kind masks and appends the lines. The look-up lists
 * are read on first use and stay with the parameters.
 */
#include "payroll/worksheets/ui/WBaseRecViews.h"

#include "client/AccHU.h"
#include "client/ui/MessageDlg.h"
#include "core/DataDef.h"
#include "core/ui/FreeQuery.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WFixSelDlg.h"
#include "payroll/worksheets/ui/WRecDD_DM.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/VivURParams.h"

VIVUR_DEFINE_CLASS(TWBaseRecParamsFrame, TFrame, CreatableFactory<TWBaseRecParamsFrame>(),
                   [](TClassBuilder<TWBaseRecParamsFrame>& b) {
                     b.Method("cb_AllTypesClick", &TWBaseRecParamsFrame::cb_AllTypesClick);
                   })
VIVUR_DEFINE_CLASS(TWMstFixParamsPrnFrame, TFrame, CreatableFactory<TWMstFixParamsPrnFrame>(),
                   [](TClassBuilder<TWMstFixParamsPrnFrame>& b) {
                     b.Method("btn_PNumClick", &TWMstFixParamsPrnFrame::btn_PNumClick);
                     b.Method("cb_NewPagePerFixClick", &TWMstFixParamsPrnFrame::cb_NewPagePerFixClick);
                   })

namespace {

QString wrvText(const char* s) { return QString::fromUtf8(s); }

// The query must give key, code, name and other name in that order, since the columns are read by
// position. The list is keyed by the text of the first column; a repeated key keeps its last row.
TWBaseRecParams::TAccessList wrvReadList(const char* sql) {
  TWBaseRecParams::TAccessList list;
  RunFreeQuery(*TVivURParams::App().ReqCDS(), QString::fromLatin1(sql), {}, [&](TOrvaCDS& ds) {
    for (ds.First(); !ds.Eof(); ds.Next())
      list.insert(ds.Fields()[0]->AsString(),
                  {ds.Fields()[1]->AsString(), ds.Fields()[2]->AsString(), ds.Fields()[3]->AsString()});
  });
  return list;
}

// Empty as the views count it: null, a zero amount, integer or number, an
// empty text; other types never.
bool wrvIsEmpty(const TField* f, int dataType) {
  // A column the dataset lacks counts as empty, just like a null one.
  if (!f || f->IsNull())
    return true;
  // These are range tests on the enum's numbers, so a data type added or moved between the named
  // ends changes how its values are judged.
  if (dataType >= wdtAmount && dataType <= wdtFreeAmount)
    return f->AsCurrency() == Currency();
  if (dataType >= wdtInteger && dataType <= wdtAmntUnit)
    return f->AsInteger() == 0;
  if (dataType == wdtText)
    return f->AsString().isEmpty();
  if (dataType == wdtFloat || (dataType >= wdtDate && dataType <= wdtDuration))
    return f->AsFloat() == 0;
  return false;
}

// The value's text and its other name (determinant member, currency,
// unit) as the views show them; `formatKind` is the record kind whose unit
// columns the format reads.
QString wrvValueText(TWBaseRecParams& p, const TWFieldDef* def, TField* field, int formatKind, TDataSetDef* masterDef,
                     QString& aux) {
  // Cleared before any return, so the caller does not carry another field's other name into this
  // line.
  aux.clear();
  if (!field || field->IsNull())
    return QString();
  // Looks the integer up by its text, as the lists are keyed, and sets aux on the way. With code
  // 12 and name X the result is "(12)  X", or plain "X" without the code. A key missing from the
  // list gives an empty text, not the number.
  auto coded = [&](const TWBaseRecParams::TAccessList& list, bool withCode) {
    const auto it = list.constFind(QString::number(field->AsInteger()));
    if (it == list.constEnd())
      return QString();
    aux = it->OName;
    return withCode ? QStringLiteral("(%1)  %2").arg(it->Code, it->Name) : it->Name;
  };
  switch (def->DataType) {
    case wdtEnum: return coded(p.Enums(), true);
    case wdtCurrUnit: return coded(p.CurrUnits(), false);
    case wdtAmntUnit: return coded(p.Units(), false);
    default: break;
  }
  if (def->DataType == wdtInteger && def->GetIsPickList() && masterDef)
    if (TDDField* dd = masterDef->FindField(field->FieldName)) {
      // The value's position in ValueList is the index of its text in PickList: a value found at
      // position 1 shows the second pick text.
      const int at = dd->ValueList()->IndexOf(QString::number(field->AsInteger()));
      // The two lists may differ in length. A value not found, or without a text at its place,
      // falls through to the ordinary formatting below.
      if (at >= 0 && at < dd->PickList()->Count())
        return dd->PickList()->Strings(at);
    }
  QString text;
  TWFormatDef::FormatValue(p.Format, def, field, formatKind, text);
  return text;
}

}  // namespace

// ---- parameters ----

TWBaseRecParams::TWBaseRecParams(std::unique_ptr<TWDDMngr> ddMngr, int recKind, int transKindKey, int deptColumnKind,
                                 int reportKind, int settingNum, int condSetGroup)
    : TWRepParams(std::move(ddMngr), reportKind, 0),
      RecKind(recKind),
      TransKindKey(transKindKey),
      ReportKind(reportKind),
      SettingNum(settingNum),
      MstFix(std::make_unique<TWMstFixParams>(condSetGroup, WAllDeptsRepFacility, deptColumnKind)),
      FixOrder(Create<TSortDef>(nullptr)) {
  // The lines are the view's detail.
  if (auto* rec = dynamic_cast<TWRecDDMngr*>(DDMngr.get()))
    DetailDSD = rec->LinesDSD();
}

// The -1 is not consulted for this record kind: Run compares TransKindKey only for wrvTrans.
TWFixRecParams::TWFixRecParams() : TWBaseRecParams(WRecDD().MakeFixRecDDMngr(), wrvFix, -1, 0, 842, 118, 53) {}

// FixOrder is created without an owner and held by a raw pointer, so it must be freed here; MstFix
// frees itself.
TWBaseRecParams::~TWBaseRecParams() { FixOrder->Free(); }

const TWBaseRecParams::TAccessList& TWBaseRecParams::Enums() {
  // The optional tells "not read yet" from "read and found empty", so an empty list is not asked
  // for again. A list once read is not refreshed during the life of these parameters.
  if (!enums_)
    enums_ = wrvReadList("en_Key, en_Code, en_Name, en_OName from _WEnums order by en_Key");
  return *enums_;
}

const TWBaseRecParams::TAccessList& TWBaseRecParams::CurrUnits() {
  if (!currUnits_)
    currUnits_ = wrvReadList("cu_Num, cu_Code, cu_Name, cu_OtherName from _CurrUnits order by cu_Num");
  return *currUnits_;
}

const TWBaseRecParams::TAccessList& TWBaseRecParams::Units() {
  if (!units_)
    units_ = wrvReadList("ut_Num, ut_Code, ut_Name, ut_OtherName from _Units order by ut_Num");
  return *units_;
}

// Copies the settings of another parameter object of the same record kind. The kind is tested
// before anything is changed, so a mismatch, or a source that is not a TWBaseRecParams, throws and
// leaves this object as it was.
void TWBaseRecParams::Assign(const TWRepParams& source) {
  const auto* s = dynamic_cast<const TWBaseRecParams*>(&source);
  if (!s || s->RecKind != RecKind)
    throw Exception(wrvText(SWRecKindMismatch));
  // The two captions are not among the members copied below; UpdateCaptions, or ApplyFilters which
  // ends with it, builds them for the copy.
  TWRepParams::Assign(source);
  DataTypes = s->DataTypes;
  FixKinds = s->FixKinds;
  MainKinds = s->MainKinds;
  HideEmpty = s->HideEmpty;
  BPDisplayMode = s->BPDisplayMode;
  FieldOrder = s->FieldOrder;
  Format.Assign(s->Format);
  // The contents are copied, not the pointers: each parameter object keeps and frees its own
  // MstFix and FixOrder.
  MstFix->Assign(*s->MstFix);
  FixOrder->Assign(s->FixOrder);
  DisplayFormNum = s->DisplayFormNum;
  // The look-ups travel once: a copy that has none takes the source's.
  if (!enums_ && s->enums_)
    enums_ = s->enums_;
  if (!currUnits_ && s->currUnits_)
    currUnits_ = s->currUnits_;
  if (!units_ && s->units_)
    units_ = s->units_;
}

// Puts the person conditions on the definition. With withOrder false the definition's order clause
// is left untouched; otherwise it is replaced as a whole.
void TWBaseRecParams::ApplyDetailFilter(TDataSetDef* def, bool withOrder) {
  MstFix->ApplyMasterWhere(def, true);
  if (!withOrder)
    return;
  // The order is gathered in a local text because MstFix may extend what the user's sort gave; the
  // clause is set once both have had their turn.
  QString order = FixOrder->AsOrderStr(def, false, true);
  MstFix->AddOrderBy(order);
  def->OrderByClause = order;
}

void TWBaseRecParams::ApplyMasterFilter(TDataSetDef* def) { MstFix->MarkJoinTables(def); }

// Joins first, then conditions and order, then the captions. The captions need the same
// definition, as the order's caption is made from it.
void TWBaseRecParams::ApplyFilters(TDataSetDef* def, bool withOrder) {
  ApplyMasterFilter(def);
  ApplyDetailFilter(def, withOrder);
  UpdateCaptions(def);
}

void TWBaseRecParams::AddReportVariables(TDataDef* dataDef) {
  // The person selection's range (its own AddReportVariables needs a
  // selection object, which reads the user's settings: the definition
  // modules are made before any login).
  TVivURParams::AddDataDefVirtualField(dataDef, wrvText("محدوده شماره پرسنلي"), WFixRangeVar, true, true, 0,
                                       dftWideString, ducPrnOnly);
  TVivURParams::AddDataDefVirtualField(dataDef, wrvText("شرايط پرسنل"), WFixCondVar, true, true, 0, dftWideString,
                                       ducFree);
  TVivURParams::AddDataDefVirtualField(dataDef, wrvText("ترتيب پرسنل"), WFixOrderVar, true, true, 0, dftWideString,
                                       ducFree);
}

// MstFix answers first, which serves the range variable; the condition and order variables are
// then overwritten from the stored captions. Those hold the state of the last UpdateCaptions call
// and are empty before it.
void TWBaseRecParams::GetReportVariable(int contentId, QVariant& value) {
  MstFix->GetReportVariable(contentId, value);
  if (contentId == WFixCondVar)
    value = FixCondCaption;
  else if (contentId == WFixOrderVar)
    value = FixOrderCaption;
}

// The texts are snapshots: a later change of the filter or the sort shows in a report only after
// this has run again.
void TWBaseRecParams::UpdateCaptions(TDataSetDef* def) {
  MstFix->UpdateCaptions();
  FixCondCaption = MstFix->Filter()->AsCaptionStr();
  FixOrderCaption = FixOrder->AsCaptionStr(def);
}

// ---- the lines ----

void TWBaseRecProcess::Run(TWBaseRecParams& p, TDataSet& master, TClientDataSet& detail, TDataSet* master2,
                           TDataSetDef* masterDef, bool currentRowOnly) {
  TWCltFieldMngrs& m = WCltFieldMngrs();
  // Main and back-pay views share the main field definitions. The casts in linesOfRow rely on this
  // choice: each record kind must get the manager that holds its own definition class.
  TWFieldMngr* mngr = p.RecKind == wrvFix     ? &m.Fix
                      : p.RecKind == wrvWR    ? &m.WR
                      : p.RecKind == wrvTrans ? &m.Trans
                                              : &m.Main;
  // Decides the column names of the values and the unit columns the formatting reads. Back pay
  // uses wrkMain for the latest value and takes the old value and the difference from two further
  // kinds.
  const int kind = p.RecKind == wrvFix     ? wrkFix
                   : p.RecKind == wrvWR    ? wrkWR
                   : p.RecKind == wrvTrans ? wrkTrans
                                           : wrkMain;
  const bool bp = p.RecKind == wrvBP;
  auto col = [&](const char* name) { return detail.FieldByName(QString::fromLatin1(name)); };
  TField *fNum = col("fr_Num"), *fName = col("fr_Name"), *fOName = col("fr_OName"), *fType = col("fr_DataType"),
         *fGroup = col("fr_EnumGroupCodeName"), *fData = col("fr_NData"), *fAux = col("fr_NAuxOName");
  // Asked for in back-pay views alone, so the line datasets of the other views need not have these
  // columns.
  TField *fDiff = bp ? col("fr_DData") : nullptr, *fOld = bp ? col("fr_OData") : nullptr,
         *fOldAux = bp ? col("fr_OAuxOName") : nullptr;
  // Optional: a detail dataset without this column simply gets no field key.
  TField* fKey = detail.FindField(QStringLiteral("fd_Key"));

  QMap<int, QString> groups;
  RunFreeQuery(*TVivURParams::App().ReqCDS(), QStringLiteral("eg_Key, eg_Code, eg_Name from _WEnumGroups"), {},
               [&](TOrvaCDS& ds) {
                 for (ds.First(); !ds.Eof(); ds.Next())
                   groups.insert(ds.Fields()[0]->AsInteger(),
                                 QStringLiteral("(%1) %2").arg(ds.Fields()[1]->AsString(), ds.Fields()[2]->AsString()));
               });

  master.DisableControls();
  detail.DisableControls();
  // The lines are built on the client, so they are kept out of the dataset's change log, where
  // they would count as inserted rows. The former setting comes back at the end.
  const bool logged = detail.LogChanges();
  detail.SetLogChanges(false);
  detail.ReadOnly = false;
  // Runs on a normal end and on an exception alike, so the lines are read-only again and both
  // datasets' controls are released. The detail moves to its first row while its controls are
  // still off.
  struct Release {
    TDataSet& m;
    TClientDataSet& d;
    ~Release() {
      d.ReadOnly = true;
      d.First();
      d.EnableControls();
      m.EnableControls();
    }
  } release{master, detail};
  // Without an index the appended lines stay in the order of the field definitions, which is what
  // wfoDefined wants; the other orders set their index after the last line is in. Lines already in
  // detail are kept, as nothing here empties it.
  detail.SetIndexFieldNames(QString());
  // Appends the lines of master's current row. A definition has to pass the transaction kind, the
  // data type, the field kind, the presence of its columns and the emptiness rule, in that order,
  // before a line is made.
  auto linesOfRow = [&] {
    for (int i = 0; i < mngr->Count(); ++i) {
      const TWFieldDef* def = mngr->Items(i);
      if (p.RecKind == wrvTrans && static_cast<const TWTransFieldDef*>(def)->TransKindKey != p.TransKindKey)
        continue;
      // Bit n of the mask stands for data type n: a mask of 5 (binary 101) lets types 0 and 2
      // through, and 0x3fff all fourteen. The range test comes first because shifting by a
      // negative or too large count is undefined.
      if (def->DataType < 0 || def->DataType > 13 || !(p.DataTypes & (1u << def->DataType)))
        continue;
      bool cumulative = false;
      if (p.RecKind == wrvFix) {
        const int k = static_cast<const TWFixFieldDef*>(def)->Kind;
        // Kinds 0 to 2 are bits 0 to 2, so 7 takes all three. Kind 2 is the cumulative one and may
        // be read from master2.
        if (k < 0 || k > 2 || !(p.FixKinds & (1u << k)))
          continue;
        cumulative = k == 2;
      } else if (p.RecKind == wrvMain || bp) {
        // The same masking for main and back-pay fields. Views of kind wrvWR and wrvTrans have no
        // such mask.
        const int k = static_cast<const TWMainFieldDef*>(def)->Kind;
        if (k < 0 || k > 2 || !(p.MainKinds & (1u << k)))
          continue;
      }
      // Run does not move master2: it reads whatever row that dataset stands on, so it must follow
      // master to the same person by itself.
      TDataSet& source = cumulative && master2 ? *master2 : master;
      TField* value = source.FindField(WFieldColName(kind, def->Num, 0));
      TField* old = bp ? source.FindField(WFieldColName(wrkMainOther, def->Num, 0)) : nullptr;
      TField* diff = bp ? source.FindField(WFieldColName(wrkMainDiff, def->Num, 0)) : nullptr;
      // A field whose column was not fetched gives no line, and a back-pay line needs all three of
      // its columns.
      if (!value || (bp && (!old || !diff)))
        continue;
      const bool valueEmpty = wrvIsEmpty(value, def->DataType);
      if (bp) {
        const bool diffEmpty = wrvIsEmpty(diff, def->DataType);
        // HideEmpty plays no part in back pay; the display mode decides. An empty latest value
        // with a difference of 500 gives a line under wbpAll, wbpDiff and wbpEither, but none
        // under wbpLatest.
        const bool shown = p.BPDisplayMode == wbpAll      ? true
                           : p.BPDisplayMode == wbpLatest ? !valueEmpty
                           : p.BPDisplayMode == wbpDiff   ? !diffEmpty
                                                          : !valueEmpty || !diffEmpty;
        if (!shown)
          continue;
      } else if (p.HideEmpty && valueEmpty) {
        continue;
      }
      detail.Append();
      try {
        if (fKey)
          fKey->SetAsInteger(def->Key);
        fNum->SetAsInteger(def->Num);
        fName->SetAsString(def->Name);
        fOName->SetAsString(def->OName);
        QString type = WFieldValueKindName(def->DataType);
        if (def->DataType == wdtText)
          type += QStringLiteral("(%1)").arg(def->StrLen);
        fType->SetAsString(type);
        // A group key without an entry gives an empty text.
        fGroup->SetAsString(def->DataType == wdtEnum ? groups.value(def->EnumGroupKey) : QString());
        QString aux;
        fData->SetAsString(wrvValueText(p, def, value, kind, masterDef, aux));
        fAux->SetAsString(aux);
        if (bp) {
          QString diffText;
          // Types numbered below wdtEnum show the difference itself. Above them a number would
          // mean nothing to the reader, so a non-empty difference shows as the changed mark; texts
          // get neither.
          if (def->DataType < wdtEnum)
            TWFormatDef::FormatValue(p.Format, def, diff, wrkMain, diffText);
          else if (def->DataType != wdtText && !wrvIsEmpty(diff, def->DataType))
            diffText = QString::fromLatin1(SWChangedMark);
          fDiff->SetAsString(diffText);
          QString oldAux;
          // The old value is formatted with its own record kind, so its unit comes from the old
          // columns and not from the latest ones.
          fOld->SetAsString(wrvValueText(p, def, old, wrkMainOther, masterDef, oldAux));
          fOldAux->SetAsString(oldAux);
        }
        detail.Post();
      } catch (...) {
        // Drops the half-filled line before the error goes on; otherwise the dataset would stay in
        // insert state with it.
        detail.Cancel();
        throw;
      }
    }
  };
  if (currentRowOnly) {
    // An empty master has no current row to read. In this mode master is not moved at all, while
    // the loop below leaves it at its end.
    if (!master.IsEmpty())
      linesOfRow();
  } else {
    for (master.First(); !master.Eof(); master.Next())
      linesOfRow();
  }
  if (p.FieldOrder == wfoNum)
    detail.SetIndexFieldNames(QStringLiteral("fr_Num"));
  else if (p.FieldOrder == wfoName)
    detail.SetIndexFieldNames(QStringLiteral("fr_Name"));
  detail.SetLogChanges(logged);
}

// ---- the fields page ----

void TWBaseRecParamsFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 520, 420);
  lbl_DataTypes = PlaceCaptioned<TLabel>(this, this, "lbl_DataTypes", "انواع داده", 300, 8, 210);
  clb_DataTypes = PlaceControl<TCheckListBox>(this, this, "clb_DataTypes", 250, 30, 260, 250);
  // The items go in by type number, so an item's index is also its bit in DataTypes. SetParams and
  // GetParams depend on this; the list must not be sorted or filtered.
  for (int t = 0; t < 14; ++t)
    clb_DataTypes->Items()->Add(WFieldValueKindName(t));
  clb_DataTypes->OnClickCheck = [this](TObject*) { syncAllTypes(); };
  cb_AllTypes = PlaceCaptioned<TCheckBox>(this, this, "cb_AllTypes", "تمام انواع", 250, 284, 260);
  cb_AllTypes->SetAllowGrayed(true);
  cb_AllTypes->OnClick = [this](TObject* s) { cb_AllTypesClick(s); };
  clb_FixKinds = PlaceControl<TCheckListBox>(this, this, "clb_FixKinds", 10, 30, 230, 64);
  for (int k = 0; k < 3; ++k)
    clb_FixKinds->Items()->Add(WFixFieldKindName(k));
  clb_MainKinds = PlaceControl<TCheckListBox>(this, this, "clb_MainKinds", 10, 100, 230, 64);
  // The order follows the main field kinds 0 to 2, as an item's index is its bit in MainKinds.
  for (const char* k : {"ساير", "مزايا", "کسور"})
    clb_MainKinds->Items()->Add(wrvText(k));
  cb_HideEmpty =
      PlaceCaptioned<TCheckBox>(this, this, "cb_HideEmpty", "فیلدهای صفر (فاقد محتوی) بازنمایی نشوند", 10, 310, 500);
  rg_BPDisplay = PlaceControl<TRadioGroup>(this, this, "rg_BPDisplay", 10, 170, 230, 130);
  // The index of an item is stored as BPDisplayMode, so the texts must stay in the order of
  // TWBPDisplayMode.
  for (const char* item :
       {"تمام فیلدهای بازنمایی شوند", "فیلدهای با وضعیت جدید صفر (فاقد محتوی) بازنمایی نشوند",
        "فیلدهای فاقد تفاوت ناشی از معوقه بازنمایی نشوند", "فقط فیلدهای دارای وضعیت جدید یا تفاوت معوقه بازنمایی شوند"})
    rg_BPDisplay->Items()->Add(wrvText(item));
  rg_FieldOrder = PlaceControl<TRadioGroup>(this, this, "rg_FieldOrder", 10, 340, 500, 46);
  rg_FieldOrder->SetColumns(3);
  // In the order of TWRecFieldOrder, for the same reason.
  for (const char* item : {"مطابق تعریف فیلدها", "شماره فیلد", "نام فیلد"})
    rg_FieldOrder->Items()->Add(wrvText(item));
}

// The empty-fields box and the back-pay choice exclude each other, just as Run consults one or the
// other.
void TWBaseRecParamsFrame::ShowLists(bool fixKinds, bool mainKinds, bool bpDisplay) {
  clb_FixKinds->SetVisible(fixKinds);
  clb_MainKinds->SetVisible(mainKinds);
  rg_BPDisplay->SetVisible(bpDisplay);
  cb_HideEmpty->SetVisible(!bpDisplay);
}

// Sets the "all types" box from the list: of 14 types, none ticked gives unchecked, 14 give
// checked, and 5 give grayed.
void TWBaseRecParamsFrame::syncAllTypes() {
  int ticked = 0;
  for (int i = 0; i < clb_DataTypes->Items()->Count(); ++i)
    ticked += clb_DataTypes->Checked(i) ? 1 : 0;
  // Setting the state can raise the box's click event, whose handler would tick or clear the whole
  // list; the flag makes it return at once.
  syncing_ = true;
  cb_AllTypes->SetState(ticked == 0 ? cbUnchecked : ticked == clb_DataTypes->Items()->Count() ? cbChecked : cbGrayed);
  syncing_ = false;
}

void TWBaseRecParamsFrame::cb_AllTypesClick(TObject*) {
  if (syncing_)
    return;
  // A click on the grayed box ticks every type.
  const bool on = cb_AllTypes->State() != cbUnchecked;
  for (int i = 0; i < clb_DataTypes->Items()->Count(); ++i)
    clb_DataTypes->SetChecked(i, on);
  // Counts again so that a box the click left grayed ends up fully checked.
  syncAllTypes();
}

void TWBaseRecParamsFrame::SetParams(const TWBaseRecParams& p) {
  for (int i = 0; i < 14; ++i)
    clb_DataTypes->SetChecked(i, p.DataTypes & (1u << i));
  // Called after the ticks are set, because the box is derived from them.
  syncAllTypes();
  for (int i = 0; i < 3; ++i) {
    clb_FixKinds->SetChecked(i, p.FixKinds & (1u << i));
    clb_MainKinds->SetChecked(i, p.MainKinds & (1u << i));
  }
  cb_HideEmpty->SetChecked(p.HideEmpty);
  rg_BPDisplay->SetItemIndex(p.BPDisplayMode);
  rg_FieldOrder->SetItemIndex(p.FieldOrder);
}

// The reverse of SetParams. Hidden lists are read as well, so SetParams must have run first: the
// page then hands back the masks it was given for lists the user could not see.
void TWBaseRecParamsFrame::GetParams(TWBaseRecParams& p) const {
  auto bits = [](const TCheckListBox* list) {
    unsigned out = 0;
    for (int i = 0; i < list->Items()->Count(); ++i)
      if (list->Checked(i))
        out |= 1u << i;
    return out;
  };
  p.DataTypes = bits(clb_DataTypes);
  p.FixKinds = bits(clb_FixKinds);
  p.MainKinds = bits(clb_MainKinds);
  p.HideEmpty = cb_HideEmpty->Checked();
  // A group with nothing chosen has index -1, which becomes 0: all lines here, and the defined
  // order below.
  p.BPDisplayMode = std::max(0, rg_BPDisplay->ItemIndex());
  p.FieldOrder = std::max(0, rg_FieldOrder->ItemIndex());
}

// With an empty mask Run would skip every field and the view would come out blank without a word.
// Lists hidden by ShowLists are not tested, as the screen does not use them.
void TWBaseRecParamsFrame::Validate() const {
  auto none = [](const TCheckListBox* list) {
    for (int i = 0; i < list->Items()->Count(); ++i)
      if (list->Checked(i))
        return false;
    return true;
  };
  if (none(clb_DataTypes))
    throw Exception(wrvText(SWNoDataTypeChecked));
  if (clb_FixKinds->Visible() && none(clb_FixKinds))
    throw Exception(wrvText(SWNoFixKindChecked));
  if (clb_MainKinds->Visible() && none(clb_MainKinds))
    throw Exception(wrvText(SWNoMainKindChecked));
}

// ---- the personnel range of the prints ----

void TWMstFixParamsPrnFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 120);
  lbl_StPNum = PlaceCaptioned<TLabel>(this, this, "lbl_StPNum", "شماره پرسنلی - از", 330, 10, 140);
  edt_StPNum = PlaceControl<TEdit>(this, this, "edt_StPNum", 226, 8, 100, 24);
  btn_StPNum = PlaceCaptioned<TButton>(this, this, "btn_StPNum", "...", 196, 8, 26);
  lbl_EndPNum = PlaceCaptioned<TLabel>(this, this, "lbl_EndPNum", "تا", 166, 10, 24);
  edt_EndPNum = PlaceControl<TEdit>(this, this, "edt_EndPNum", 62, 8, 100, 24);
  btn_EndPNum = PlaceCaptioned<TButton>(this, this, "btn_EndPNum", "...", 32, 8, 26);
  // Both buttons share one handler, which tells them apart by the sender.
  for (TButton* b : {btn_StPNum, btn_EndPNum}) {
    b->SetHint(wrvText(SWFixSelCaption));
    b->OnClick = [this](TObject* s) { btn_PNumClick(s); };
  }
  cb_NoEmptyMasters =
      PlaceCaptioned<TCheckBox>(this, this, "cb_NoEmptyMasters", "موارد فاقد جزييات چاپ نشوند", 10, 40, 460);
  cb_NewPagePerFix = PlaceCaptioned<TCheckBox>(this, this, "cb_NewPagePerFix",
                                               "هر یک از پرسنل در يك صفحه جداگانه چاپ شوند", 10, 64, 460);
  cb_NewPagePerFix->OnClick = [this](TObject* s) { cb_NewPagePerFixClick(s); };
  cb_ResetPageNum = PlaceCaptioned<TCheckBox>(this, this, "cb_ResetPageNum",
                                              "شماره صفحه در هر یک از پرسنل از يك آغاز شود", 30, 88, 440);
  cb_ResetPageNum->SetEnabled(false);
}

// Only the enabling changes here. A tick in the disabled box survives, so it is back in force when
// the new page option is ticked again.
void TWMstFixParamsPrnFrame::cb_NewPagePerFixClick(TObject*) {
  cb_ResetPageNum->SetEnabled(cb_NewPagePerFix->Checked());
}

void TWMstFixParamsPrnFrame::SetParams(TWMstFixParams& p) {
  // Kept for btn_PNumClick, which passes it on to the chooser.
  deptColumnKind_ = p.GetDeptColumnKind();
  SetWFixNum(edt_StPNum, p.FromNum);
  SetWFixNum(edt_EndPNum, p.ToNum);
  // The box asks the opposite of the parameter, so it is negated here and again in GetParams.
  cb_NoEmptyMasters->SetChecked(!p.PrintEmptyMasters);
  cb_NewPagePerFix->SetChecked(p.NewPagePerMaster);
  cb_ResetPageNum->SetChecked(p.ResetPageNumPerMaster);
  // Called directly, so the dependent box is right even if setting the tick raised no click.
  cb_NewPagePerFixClick(cb_NewPagePerFix);
}

void TWMstFixParamsPrnFrame::GetParams(TWMstFixParams& p) const {
  p.FromNum = WFixNumOf(edt_StPNum);
  p.ToNum = WFixNumOf(edt_EndPNum);
  p.PrintEmptyMasters = !cb_NoEmptyMasters->Checked();
  p.NewPagePerMaster = cb_NewPagePerFix->Checked();
  // Restarting page numbers needs a new page per person: a tick left in the disabled box is stored
  // as false.
  p.ResetPageNumPerMaster = p.NewPagePerMaster && cb_ResetPageNum->Checked();
}

void TWMstFixParamsPrnFrame::Validate() const {
  const int64_t from = WFixNumOf(edt_StPNum), to = WFixNumOf(edt_EndPNum);
  // The ends are compared only when both are above zero: 500 to 0 passes, 500 to 100 throws.
  if (from > 0 && to > 0 && from > to)
    throw Exception(wrvText(SWBadFixNumRange));
}

void TWMstFixParamsPrnFrame::btn_PNumClick(TObject* Sender) {
  TEdit* edit = Sender == btn_EndPNum ? edt_EndPNum : edt_StPNum;
  int64_t num = WFixNumOf(edit);
  int key = 0;
  // The chooser gets the number now in the edit, and the edit is rewritten only when a person was
  // chosen. Month must have been set by the owner before this.
  if (TWFixSelDlg::SelectFix(QStringLiteral("AA"), QString(), num, key, Month, WAllDeptsRepFacility, deptColumnKind_))
    SetWFixNum(edit, num);
}
