/*
 * Carries the master-detail transaction reports from stored parameters to screen and paper.
 * TBaseTransMDRepParams holds the voucher parameters, filters, sorts and print options; the
 * frame's ApplyParams and the template's PrepareQuery push them into the master and lines
 * definitions, and caption texts are kept for virtual fields to read. Opening one report from
 * another runs through messages: WndProc gathers the current keys into a TTransMDRepDrill and
 * hands it to the opener registered for that message. Free functions build the detail-code and tag
 * conditions that narrow the lines.
 */
#include "accounting/ledgers/ui/BaseTransMDRep.h"

#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "client/Settings.h"
#include "client/ui/ATTagsDef.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BandReport.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"

#include <QHash>

namespace {

// Null when there is no application object; the callers here then keep the member values and store
// nothing.
TSettings* settings() {
  TAccCltApp* a = AccCltApp();
  return a ? a->GetSettings() : nullptr;
}

// A zero date means none was set, and goes out as an empty variant instead of the number 0.
QVariant dateOrNull(TDateTime d) { return d == 0 ? QVariant() : QVariant(double(d)); }

TFilterCond* addCond(TFilterDef* filter, const QString& field, const QString& caption) {
  auto* c = filter->Conds()->Add();
  c->Kind = fkAccurate;
  c->FieldName = field;
  c->InfFieldDesc = caption;
  return c;
}

// The member pointer picks the tag list, transaction or account tags. The result can be null, so
// callers test it before reading its fields.
const TATTag* tagOf(TATTags* (TATTagsDef::*list)() const, int index) {
  TAccCltApp* a = AccCltApp();
  if (!a || !a->TagsDef())
    return nullptr;
  return ((a->TagsDef())->*list)()->GetTag(index);
}

// A tag's condition: over its pick-list number as text, or its value.
void addTagCond(const TATTag* tag, const QString& prefix, int index, int value, const QString& suffix,
                TFilterDef* filter) {
  // An unknown tag counts as unlisted: its value is compared as a number and its caption carries
  // no tag name.
  const bool listed = tag && tag->IncludePickList;
  const QString name = tag ? tag->Desc : QString();
  QString caption = listed ? (tag->PickListHasNumName ? QStringLiteral("شماره و نام ") : QStringLiteral("نام "))
                           : QStringLiteral("شماره ");
  caption += name + suffix;
  // The field name is put together from its parts: prefix tr_Tag with index 3 gives tr_TagPL3 for
  // a pick-list tag and tr_Tag3 for a plain one.
  auto* c = addCond(filter, QStringLiteral("%1%2%3").arg(prefix, listed ? QStringLiteral("PL") : QString()).arg(index),
                    caption);
  // Zero and negative values ask for lines without the tag; the value stored below then has no
  // part in the caption, as InfStr stays empty.
  c->Operator = value <= 0 ? foIsNull : foEQ;
  if (listed)
    c->CondStr = QString::number(value);
  else
    c->CondInt = value;
  c->InfStr = value <= 0 || !tag ? QString() : tag->ValueToText(value);
}

}  // namespace

// The closing sort fields of the lines, which SetDetailOrderBy adds behind the user's own sort.
const char* const TBaseTransMDRepParams::LedgerOrder[4] = {"art_Date", "art_OwnerSW", "art_Num", "tr_Order"};

TBaseTransMDRepParams::TBaseTransMDRepParams(TDataDef* dataDef, TDataSetDef* linesDSD, bool showWait, int imageIndex,
                                             int formIndex)
    : TReportParams(dataDef, formIndex, imageIndex, showWait, linesDSD),
      artParams_(std::make_unique<TArtParams>(TArtParams::LimitToUsable)) {
  // Owner of the two filters and two sorts created below; freeing it in the destructor releases
  // them, so they must not be freed singly.
  holder_ = Create<TComponent>(nullptr);
  mstFilter_ = Create<TFilterDef>(holder_);
  mstSort_ = Create<TSortDef>(holder_);
  detFilter_ = Create<TFilterDef>(holder_);
  detFilter_->Kind = TransFilterGroup;
  detSort_ = Create<TSortDef>(holder_);
  if (const TSettings* s = settings()) {
    eachMasterInNewPage_ = s->MDPrnForceNewPage;
    resetPageNum_ = s->MDPrnResetPageNum;
    // The setting is stored the other way round, as hiding empty masters, so it is negated here
    // and again in SetPrintEmptyMasters.
    printEmptyMasters_ = !s->MDPrnHideEmpty;
    creLineIndent_ = s->MDPrnCreIndent;
  }
}

TBaseTransMDRepParams::~TBaseTransMDRepParams() { holder_->Free(); }

// Like the other three option setters, this one writes through to the settings, where the
// constructor of the next parameters object reads the value back.
void TBaseTransMDRepParams::SetEachMasterInNewPage(bool value) {
  eachMasterInNewPage_ = value;
  if (TSettings* s = settings())
    s->MDPrnForceNewPage = value;
}

void TBaseTransMDRepParams::SetResetPageNum(bool value) {
  resetPageNum_ = value;
  if (TSettings* s = settings())
    s->MDPrnResetPageNum = value;
}

void TBaseTransMDRepParams::SetPrintEmptyMasters(bool value) {
  printEmptyMasters_ = value;
  // An explicit choice ends the forced state; otherwise the next AssignParams would force empty
  // masters on again.
  printEmptyForced_ = false;
  if (TSettings* s = settings())
    s->MDPrnHideEmpty = !value;
}

void TBaseTransMDRepParams::SetCreLineIndent(double value) {
  creLineIndent_ = value;
  if (TSettings* s = settings())
    s->MDPrnCreIndent = value;
}

void TBaseTransMDRepParams::AssignParams(const TBaseTransMDRepParams& source) {
  // A copy is no choice of the user's: the settings keep what the user
  // last chose, whatever the source held since it was made.
  eachMasterInNewPage_ = source.eachMasterInNewPage_;
  resetPageNum_ = source.resetPageNum_;
  // Forcing on either side wins: if the source or this object is forced, the source's plain flag
  // is not copied. Only when neither is forced does its value come over.
  if (source.printEmptyForced_ || printEmptyForced_)
    ForcePrintEmptyMasters();
  else
    printEmptyMasters_ = source.printEmptyMasters_;
  creLineIndent_ = source.creLineIndent_;
  // The contents are assigned into the existing objects, so pointers to this object's parameters,
  // filters and sorts stay valid and ownership does not move.
  artParams_->Assign(*source.artParams_);
  mstFilter_->Assign(source.mstFilter_);
  mstSort_->Assign(source.mstSort_);
  detFilter_->Assign(source.detFilter_);
  detSort_->Assign(source.detSort_);
}

// The user's sort leads and the LedgerOrder fields follow, so lines that tie under the user's sort
// still come in ledger order, down to tr_Order within a voucher.
void TBaseTransMDRepParams::SetDetailOrderBy(TDataSetDef* linesDef) {
  QString order = detSort_->AsOrderStr(linesDef, false, true);
  for (const char* f : LedgerOrder)
    AddOrderByField(order, QString::fromLatin1(f), false);
  linesDef->OrderByClause = order;
}

void TBaseTransMDRepParams::SetDetailTableSQL(TDataSetDef* linesDef) {
  linesDef->TableSQL = artParams_->GetTransesBySWSource();
}

// Takes a snapshot of the texts and dates that GetVirtualValue hands out later. A change of the
// parameters shows in the captions only after another call. Without a definition the matching sort
// text is left empty.
void TBaseTransMDRepParams::PrepareCaptions(TDataSetDef* masterDef, TDataSetDef* linesDef) {
  const TArtParams& a = *artParams_;
  periodText_ = a.GetPeriodText();
  kindsText_ = a.GetSWKindsText();
  statesText_ = a.GetSWStatesText();
  deptText_ = a.GetDeptText();
  accText_ = a.GetAccText();
  detLevelsText_ = a.GetDetLevelsText();
  breakdownText_ = a.GetBreakdownText();
  swDetailText_ = a.GetSWDetailText();
  swSummaryText_ = a.GetSWSummaryText();
  detFilterText_ = detFilter_->AsCaptionStr();
  detSortText_ = linesDef ? detSort_->AsCaptionStr(linesDef) : QString();
  mstFilterText_ = mstFilter_->AsCaptionStr();
  mstSortText_ = masterDef ? mstSort_->AsCaptionStr(masterDef) : QString();
  startDate_ = a.GetStartDate();
  endDate_ = a.GetEndDate();
}

// An unknown content id leaves the value as the caller passed it.
void TBaseTransMDRepParams::GetVirtualValue(int contentId, QVariant& value) const {
  switch (contentId) {
    case tmcPeriod: value = periodText_; break;
    case tmcSWKinds: value = kindsText_; break;
    case tmcSWStates: value = statesText_; break;
    case tmcDepts: value = deptText_; break;
    case tmcAcc: value = accText_; break;
    case tmcDetLevels: value = detLevelsText_; break;
    case tmcBreakdown: value = breakdownText_; break;
    case tmcSWDetail: value = swDetailText_; break;
    case tmcSWSummary: value = swSummaryText_; break;
    case tmcDetFilter: value = detFilterText_; break;
    case tmcDetSort: value = detSortText_; break;
    case tmcMstFilter: value = mstFilterText_; break;
    case tmcMstSort: value = mstSortText_; break;
    case tmcStartDate: value = dateOrNull(startDate_); break;
    case tmcEndDate: value = dateOrNull(endDate_); break;
    default: break;
  }
}

// ---- conditions ----

void AddDetCodeCond(int level, const QString& code, bool exact, TFilterDef* filter) {
  auto* c = addCond(filter, QStringLiteral("tr_Det%1Code").arg(level), FormatV(QStringLiteral("كد تفصيلي %d"), level));
  // An empty code asks for lines that have no detail at this level, not for lines with any detail.
  if (code.isEmpty()) {
    c->Operator = foIsNull;
    return;
  }
  // The code itself, or the code and every code under it: a prefix whose
  // "%", "_" and "\" match only themselves.
  c->Operator = exact ? foEQ : foStartsWith;
  // Code 12 taken as a prefix finds 12 as well as 1203 and is captioned 12*; taken exactly it
  // finds 12 alone and has no star.
  c->CondStr = code;
  c->InfStr = QChar(RLMChar) + code + (exact ? QString() : QStringLiteral("*"));
  c->InfStrLTR = true;
}

void AddTransTagCond(int tagIndex, int value, TFilterDef* filter) {
  // The tag may be null here; the condition is then still added, with the plain number field and
  // the shorter suffix.
  const TATTag* tag = tagOf(&TATTagsDef::TransTags, tagIndex);
  const QString suffix =
      (tag && tag->ParallelTagNum != 0) ? QStringLiteral(" رخداد يا حساب") : QStringLiteral(" رخداد");
  addTagCond(tag, QStringLiteral("tr_Tag"), tagIndex, value, suffix, filter);
}

void AddTagCondFromValue(int tagIndex, int value, TFilterDef* filter) { AddTransTagCond(tagIndex, value, filter); }

void AddAccTagCond(int tagIndex, int value, TFilterDef* filter) {
  addTagCond(tagOf(&TATTagsDef::AccTags, tagIndex), QStringLiteral("tr_AccTag"), tagIndex, value,
             QStringLiteral(" حساب"), filter);
}

// In both arrays -1 asks for lines that have no detail or tag in that place, a positive number for
// that one, and 0 adds no condition. The arrays are read from index 0, while levels and tags count
// from 1.
void AddComboConds(const int detKeys[5], const int tagValues[15], TFilterDef* filter) {
  bool dets = false, tags = false;
  for (int l = 1; l <= 5; ++l) {
    const int key = detKeys[l - 1];
    if (key == -1) {
      AddDetCodeCond(l, QString(), false, filter);
      dets = true;
    } else if (key > 0) {
      QString code, name;
      int level = 0, childDigits = 0, dept = 0;
      bool deptFree = false;
      // A key that cannot be resolved, or the lack of an application object, adds no condition for
      // the level and does not count for the name below.
      if (AccCltApp() && AccCltApp()->GetDetInf(key, code, level, childDigits, dept, name, deptFree)) {
        // No digits for children means nothing can lie below the code, so an exact match is
        // enough; otherwise the codes under it are included.
        AddDetCodeCond(l, code, childDigits == 0, filter);
        dets = true;
      }
    }
  }
  for (int t = 1; t <= 15; ++t) {
    const int v = tagValues[t - 1];
    const TATTag* tag = tagOf(&TATTagsDef::TransTags, t);
    // A disabled or unknown tag is passed over even when a value was given, so a stale choice does
    // not narrow the report.
    if ((v == -1 || v > 0) && tag && tag->Enabled) {
      AddTagCondFromValue(t, v, filter);
      tags = true;
    }
  }
  // The filter's name reflects the conditions really added, and stays unchanged when there were
  // none.
  if (dets && tags)
    filter->AppendToName(QStringLiteral("تركيب حساب، تفصيلي(ها) و برچسب(ها)"));
  else if (dets)
    filter->AppendToName(QStringLiteral("تركيب حساب و تفصيلي(ها)"));
  else if (tags)
    filter->AppendToName(QStringLiteral("تركيب حساب و برچسب(ها)"));
}

// Narrows a filter to the tags of the data set's current row. Bit i of a mask stands for tag i and
// bit 0 is unused, so a transaction mask of 8 takes tag 3 alone.
void AddRowTagConds(TDataSet* dataSet, int transMask, TFilterDef* filter, int accMask) {
  auto read = [dataSet](const QString& listed, const QString& plain, bool isListed) {
    const TField* f = dataSet->FindField(isListed ? listed : plain);
    // A missing or null field reads as 0, which addTagCond turns into a condition for lines
    // without the tag.
    return !f || f->IsNull() ? 0 : f->AsInteger();
  };
  for (int i = 1; i <= 15; ++i) {
    const TATTag* tag = tagOf(&TATTagsDef::TransTags, i);
    if (!tag || !tag->Enabled || !(transMask & (1 << i)))
      continue;
    AddTransTagCond(
        i, read(QStringLiteral("tr_TagPL%1").arg(i), QStringLiteral("tr_Tag%1").arg(i), tag->IncludePickList), filter);
  }
  // The account tags are read from the row's acc_Tag fields, but the condition goes on the lines'
  // tr_AccTag fields. Thirty tags still fit the bits of an int mask.
  for (int j = 1; j <= 30; ++j) {
    const TATTag* tag = tagOf(&TATTagsDef::AccTags, j);
    if (!tag || !tag->Enabled || !(accMask & (1 << j)))
      continue;
    AddAccTagCond(j,
                  read(QStringLiteral("acc_TagPL%1").arg(j), QStringLiteral("acc_Tag%1").arg(j), tag->IncludePickList),
                  filter);
  }
}

// ---- the report frame ----

namespace {

// A static inside the function is built on first use, so openers can be registered from other
// units' static initialisers whatever order those run in.
QHash<unsigned, TTransMDRepOpener>& openers() {
  static QHash<unsigned, TTransMDRepOpener> list;
  return list;
}

bool hasModifier(TShiftState shift) { return shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt)); }

}  // namespace

// A second registration for a message replaces the first, and an empty opener removes it, after
// which the message opens nothing.
void SetTransMDRepOpener(unsigned message, TTransMDRepOpener opener) {
  if (opener)
    openers().insert(message, std::move(opener));
  else
    openers().remove(message);
}

VIVUR_DEFINE_CLASS(TBaseTransMDRepCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TBaseTransMDRepCDSFrame>& b) {
  b.Method("btn_DetViewClick", &TBaseTransMDRepCDSFrame::btn_DetViewClick);
  b.Method("btn_NextPrevClick", &TBaseTransMDRepCDSFrame::btn_NextPrevClick);
})

TBaseTransMDRepCDSFrame::TBaseTransMDRepCDSFrame(std::unique_ptr<TBaseTransMDRepParams> params)
    : TReportCDSFrame(std::move(params)) {}

// Across all departments the voucher goes by art_Num, otherwise by its number within the
// department. Closed lines, a missing field or a null give 0.
int CurrentArtNumOf(TDataSet* lines, const TArtParams& art) {
  if (!lines || !lines->Active())
    return 0;
  const TField* f = lines->FindField(art.AllDepts ? QStringLiteral("art_Num") : QStringLiteral("art_NumInDept"));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

int TBaseTransMDRepCDSFrame::GetCurrentArtNum() { return CurrentArtNumOf(LinesCDS(), GetParams().ArtParams()); }

void TBaseTransMDRepCDSFrame::LocateTrans(int transKey) {
  TOrvaCDS* lines = LinesCDS();
  if (transKey > 0 && lines && lines->Active() && lines->FindField(QStringLiteral("tr_Key")))
    lines->Locate(QStringLiteral("tr_Key"), transKey);
}

void TBaseTransMDRepCDSFrame::BeginReadWait() { WaitForm = ShowReadingWait(this); }

void TBaseTransMDRepPrnTmpl::BeginWait() { WaitForm = ShowTemplateReadingWait(this); }

// Conditions, order and captions are set together, so that the texts shown describe the data being
// queried. The print side does the same in PrepareQuery, with its own master condition and an
// order for the masters.
void TBaseTransMDRepCDSFrame::ApplyParams() {
  TBaseTransMDRepParams& p = GetParams();
  p.SetDetailTableSQL(linesDef());
  p.PrepareCaptions(masterDef(), linesDef());
  p.SetScreenMasterWhere(masterDef());
  p.SetDetailWhere(linesDef());
  p.SetDetailOrderBy(linesDef());
}

// Works for frames that lack some of the buttons: null members are skipped.
void HideMasterBrowseButtons(TReportCDSFrame* f) {
  for (TToolButton* b :
       {f->btn_First,       f->btn_Prev,         f->btn_Next,         f->btn_Last,          f->btn_Jump,
        f->sep_Jump,        f->sep_RecNav,       f->btn_ClearField,   f->btn_Delete,        f->btn_Insert,
        f->btn_GridEdit,    f->btn_EditByDlg,    f->btn_View,         f->btn_Options,       f->sep_Options,
        f->btn_CancelUpdates, f->btn_ApplyUpdates, f->btn_SaveAndNew, f->sep_Edit,          f->btn_FirstPage,
        f->btn_LastPage,    f->btn_DetClearField, f->btn_DetDelete,   f->btn_DetInsert,     f->btn_DetGridEdit,
        f->btn_DetEditByDlg, f->btn_DetRefresh})
    if (b)
      b->SetVisible(false);
  if (f->pnl_PageNum)
    f->pnl_PageNum->SetVisible(false);
}

void TBaseTransMDRepCDSFrame::DoCreate() {
  TReportCDSFrame::DoCreate();
  // The page buttons step from master to master; the master is never
  // edited, jumped to or browsed record by record here.
  HideMasterBrowseButtons(this);
  // Both buttons share one handler, which tells the direction by comparing the sender with
  // btn_NextPage.
  for (TToolButton* b : {btn_NextPage, btn_PrevPage})
    if (b)
      b->OnClick = [this](TObject* sender) { btn_NextPrevClick(sender); };
  if (btn_NextPage)
    btn_NextPage->SetHint(QStringLiteral("صفحه بعد"));
  if (btn_PrevPage)
    btn_PrevPage->SetHint(QStringLiteral("صفحه قبل"));
  if (btn_DetView) {
    btn_DetView->SetHint(QStringLiteral("ملاحظه سند تحت مكان نما"));
    btn_DetView->OnClick = [this](TObject* sender) { btn_DetViewClick(sender); };
  }
  // A design instance gets its buttons set up but no double click and no multiple selection on the
  // grid.
  if (DesignInstance)
    return;
  if (TZfdDBGrid* grid = GetDetGrid()) {
    grid->OnDblClick = [this](TObject*) { ClickButton(btn_DetView); };
    // The bit is added to the options already there, so the rest of the grid's behaviour is kept.
    grid->SetOptions(grid->Options() | (1u << dgMultiSelect));
  }
}

void TBaseTransMDRepCDSFrame::btn_DetViewClick(TObject*) {
  TOrvaCDS* lines = LinesCDS();
  if (!lines || !lines->Active() || lines->IsEmpty())
    return;
  const TField* art = lines->FindField(QStringLiteral("tr_EffArtKey"));
  // A missing or null key becomes -1, and anything below 1 ends the click quietly: such a line has
  // no voucher to show.
  const int artKey = art && !art->IsNull() ? art->AsInteger() : -1;
  if (artKey < 1)
    return;
  const TField* line = lines->FindField(QStringLiteral("tr_Key"));
  const TField* sw = lines->FindField(QStringLiteral("art_OwnerSW"));
  const TArtParams& a = GetParams().ArtParams();
  // The line's key lets the voucher be shown for that line; -1 stands for no line key, and 0 for a
  // missing art_OwnerSW.
  TArtDispatcher::ShowArt(artKey, a.AllDepts, line && !line->IsNull() ? line->AsInteger() : -1, Floating, a.Untotalize,
                          sw && !sw->IsNull() ? sw->AsInteger() : 0, a.Dept);
}

void TBaseTransMDRepCDSFrame::btn_NextPrevClick(TObject* Sender) {
  TBaseTransMDRepParams& p = GetParams();
  // A sender other than btn_NextPage, null included, steps back.
  p.StepMaster(Sender == btn_NextPage);
  // The step changes which master is wanted, so the master's and the lines' conditions are both
  // renewed before the data is read again; renewing one alone would pair a master with another's
  // lines.
  p.SetScreenMasterWhere(masterDef());
  ApplyDetailWhere();
  DynCDS->MarkXMLStale();
  RefreshData(false);
}

void TBaseTransMDRepCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (key == 13 && !hasModifier(shift)) {
    // Enter acts as a click on the view button. The key is used up only if the click was taken;
    // otherwise it goes on to the base as usual.
    if (ClickButton(btn_DetView)) {
      key = 0;
      return;
    }
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

void TBaseTransMDRepCDSFrame::WndProc(TMessage& message) {
  const unsigned msg = message.Msg;
  // The first test is a range, so a message constant added between tmmAccTrans and tmmDetLedger is
  // handled here instead of in the base class.
  const bool ours = (msg >= tmmAccTrans && msg <= tmmDetLedger) || msg == tmmAccDetTrans ||
                    msg == tmmAccDetDateLedger || msg == tmmAccDetTagTrans || msg == tmmAccDetTagDateLedger;
  if (!ours) {
    TReportCDSFrame::WndProc(message);
    return;
  }
  // Result stays 0 on the early exits below, which tells the sender that no report was opened.
  message.Result = 0;
  // A question, not a drill: the key goes back in Result and no opener runs.
  if (msg == tmmAskAccKey) {
    message.Result = GetCurrentAccKey();
    return;
  }
  if (msg == tmmAskDetKey) {
    message.Result = GetCurrentDetKey();
    return;
  }
  // The drill points at this frame's own parameters and detail filter instead of copying them, so
  // an opener that needs them beyond the frame's life must take a copy.
  TTransMDRepDrill drill;
  drill.Frame = this;
  drill.ArtParams = &GetParams().ArtParams();
  drill.DetFilter = GetParams().DetFilter();
  drill.Floating = Floating;
  TOrvaCDS* lines = LinesCDS();
  const bool hasLine = lines && lines->Active() && !lines->IsEmpty();
  if (hasLine)
    drill.TransKey = lines->GetFieldInt(QStringLiteral("tr_Key"));
  // Account reports take the frame's current account and detail reports its current detail as
  // master; the other messages depend on the line under the cursor.
  switch (msg) {
    case tmmAccTrans:
    case tmmAccDateLedger:
    case tmmAccLedger: drill.MasterKey = GetCurrentAccKey(); break;
    case tmmDetTrans:
    case tmmDetDateLedger:
    case tmmDetLedger: drill.MasterKey = GetCurrentDetKey(); break;
    default:
      // The combinations read the line's own account, details and tags.
      if (hasLine) {
        // The two detail combinations fill the account and detail keys; the tag combinations fill
        // the tags as well.
        if (msg == tmmAccDetTrans || msg == tmmAccDetDateLedger)
          TArtMD_DD_DM::ReadTransAccDets(lines, drill.MasterKey, drill.DetKeys);
        else
          TArtMD_DD_DM::ReadTransAccDetsTags(lines, drill.MasterKey, drill.DetKeys, drill.Tags);
      }
      break;
  }
  // Without a valid master there is nothing to open, for instance when an account report is asked
  // for and no account is current.
  if (drill.MasterKey < 1)
    return;
  auto it = openers().constFind(msg);
  if (it == openers().constEnd())
    return;
  (*it)(drill);
  message.Result = 1;
}

// Climbs the owners from the asking control to the nearest report frame or template and stops
// there. A template that has no parameters yet leaves the value untouched.
void TransMDRepGetVData(TObject*, TComponent* comp, TVirtualField* field, QVariant& value) {
  if (!field)
    return;
  // The frame or the template around the control that asks.
  for (TComponent* c = comp; c; c = c->Owner()) {
    if (auto* f = dynamic_cast<TBaseTransMDRepCDSFrame*>(c)) {
      f->GetParams().GetVirtualValue(field->ContentId, value);
      return;
    }
    if (auto* t = dynamic_cast<TBaseTransMDRepPrnTmpl*>(c)) {
      if (t->Params)
        t->Params->GetVirtualValue(field->ContentId, value);
      return;
    }
  }
}

// ---- the print template ----

VIVUR_DEFINE_CLASS(TBaseTransMDRepPrnTmpl, TMDTemplate, nullptr, [](TClassBuilder<TBaseTransMDRepPrnTmpl>& b) {
  b.Method("MasterBndBeforePrint", &TBaseTransMDRepPrnTmpl::MasterBndBeforePrint);
  b.Method("DetailBndBeforePrint", &TBaseTransMDRepPrnTmpl::DetailBndBeforePrint);
})

namespace {

// Used in the constructor's initialiser list, where the base needs the application's objects at
// once; throwing here stops the construction before the base is built.
TAccCltApp& requireApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: no application object for a transaction report print"));
  return *a;
}

// Falls back to column set 0 without an application or settings.
int columnSetOf(int formIndex) {
  TAccCltApp* a = AccCltApp();
  return a && a->GetSettings() ? a->GetSettings()->GetMDDefNum(formIndex) : 0;
}

}  // namespace

// This constructor hands the base the application's single data sets and its connection; the other
// one passes only the data definition.
TBaseTransMDRepPrnTmpl::TBaseTransMDRepPrnTmpl(TComponent* owner, int formIndex, TDataSetDef* linesDSD,
                                               TDataDef* dataDef)
    : TMDTemplate(owner, true, formIndex, columnSetOf(formIndex), requireApp().SingleMDCDS(),
                  requireApp().SingleZpdCDS(), static_cast<IAppServer*>(requireApp().DCOMConn()), dataDef),
      LinesDataSetDef(linesDSD) {}

TBaseTransMDRepPrnTmpl::TBaseTransMDRepPrnTmpl(TComponent* owner, TDataSetDef* linesDSD, TDataDef* dataDef)
    : TMDTemplate(owner, dataDef), LinesDataSetDef(linesDSD) {}

TBaseTransMDRepPrnTmpl::~TBaseTransMDRepPrnTmpl() = default;

void TBaseTransMDRepPrnTmpl::BindDataDef(TDataDef* dataDef) {
  if (!dataDef)
    return;
  MasterBnd->SetDataSetDef(dataDef->_DataSetDef());
  if (LinesDataSetDef)
    DetailBnd->SetDataSetDef(LinesDataSetDef);
  // Without DynCDS the bands get their definitions but no print handlers, as there is no data to
  // decide on.
  if (!DynCDS)
    return;
  MasterBnd->BeforePrint = [this](TBRCustomBand* band, bool& print) { MasterBndBeforePrint(band, print); };
  DetailBnd->BeforePrint = [this](TBRCustomBand* band, bool& print) { DetailBndBeforePrint(band, print); };
}

void TBaseTransMDRepPrnTmpl::CreateParams(TDataDef*) {
  Params = CreateParams();
  // The cached lines data set is dropped together with the old parameters, so LinesDataSet looks
  // it up afresh.
  lines_ = nullptr;
}

// Looks up DynCDS's own definitions for the master and the lines; these are what PrepareQuery
// changes. Either one may come out null.
void TBaseTransMDRepPrnTmpl::findDefs() {
  MasterDef = DynCDS ? DynCDS->GetDataSetDef(nullptr) : nullptr;
  LinesDef = DynCDS && LinesDataSetDef ? DynCDS->GetDataSetDef(LinesDataSetDef) : nullptr;
}

TDataSet* TBaseTransMDRepPrnTmpl::LinesDataSet() {
  // A failed lookup is not remembered: while lines_ is null each call tries again, so asking
  // before the data is bound does no lasting harm.
  if (!lines_) {
    findDefs();
    lines_ = LinesDef ? LinesDef->BoundDataSet() : nullptr;
  }
  return lines_;
}

int TBaseTransMDRepPrnTmpl::GetCurrentArtNum() {
  return Params ? CurrentArtNumOf(LinesDataSet(), Params->ArtParams()) : 0;
}

void TBaseTransMDRepPrnTmpl::PrepareQuery() {
  if (!Params)
    CreateParams(nullptr);
  // The definitions must be found before anything is set on them; a print without both has no
  // query to prepare and raises.
  findDefs();
  if (!MasterDef || !LinesDef)
    throw Exception(QStringLiteral("Sys Error: the transaction report print has no master or lines definition"));
  TBaseTransMDRepParams& p = *Params;
  p.SetDetailTableSQL(LinesDef);
  p.PrepareCaptions(MasterDef, LinesDef);
  p.SetPrintMasterWhere(MasterDef);
  p.SetPrintMasterOrderBy(MasterDef);
  p.SetDetailWhere(LinesDef);
  p.SetDetailOrderBy(LinesDef);
  // The definitions have just changed, so DynCDS is told that its XML is out of date before the
  // next read.
  DynCDS->MarkXMLStale();
}

void TBaseTransMDRepPrnTmpl::PrepareTheReport(bool background) {
  TMDTemplate::PrepareTheReport(background);
  if (!Params)
    CreateParams(nullptr);
  // Gathered once per preparation, so that DetailBndBeforePrint can indent the descriptions
  // without searching for the controls on every line.
  DescControls = FieldPrintables(this, {"tr_Desc", "tr_OtherDesc", "art_Desc", "art_OtherDesc"});
  const TBaseTransMDRepParams& p = *Params;
  // A master without lines gets an empty detail band only when empty masters are to be printed;
  // CheckHasData applies the same option to the master band.
  DetailBnd->SetPrintIfEmpty(p.PrintEmptyMasters());
  MasterBnd->ForceNewPage = p.EachMasterInNewPage();
  // Page numbers restart with a master only when it starts a page.
  const bool reset = p.ResetPageNum() && p.EachMasterInNewPage();
  // The footer's child bands form a chain, and each link gets the same reset flag and no page
  // break of its own.
  for (TBRCustomBand* b = DetailFtrBnd; b; b = b->GetChildBand()) {
    b->PageBreak = false;
    b->ZpdResetPageNum = reset;
  }
  followMasterWithChildren();
}

// The engine prints a band's child bands whatever the band decided, so a
// hidden master would still leave its column-set rows on the page before.
void TBaseTransMDRepPrnTmpl::followMasterWithChildren() {
  // Starts as true so that the child bands print until MasterBndBeforePrint has made a first
  // decision.
  masterPrinted_ = true;
  for (TBRCustomBand* b = MasterBnd ? MasterBnd->GetChildBand() : nullptr; b; b = b->GetChildBand()) {
    // The handler already on the band is captured by value and still runs, but only under a
    // printed master; it can hide the band, not bring it back under a hidden one.
    auto own = b->BeforePrint;
    b->BeforePrint = [this, own](TBRCustomBand* band, bool& print) {
      print = masterPrinted_;
      if (print && own)
        own(band, print);
    };
  }
}

// Moves of the lines' data set pass through without effect; the restart is armed only by a step of
// DynCDS itself, and only when numbers restart and masters start new pages.
void TBaseTransMDRepPrnTmpl::DSNext(TDataSet* dataSet) {
  TMDTemplate::DSNext(dataSet);
  // The lines' footer band, which would restart the numbers, does not print
  // once its master's lines are done; the next master's new page restarts
  // them here.
  if (dataSet == DynCDS.get() && Params && Params->ResetPageNum() && Params->EachMasterInNewPage() && Report)
    Report->ResetPageNumPending = true;
}

// Without parameters the master counts as having data. When empty masters are suppressed, it needs
// open lines with at least one record.
bool TBaseTransMDRepPrnTmpl::CheckHasData() {
  if (!Params || Params->PrintEmptyMasters())
    return true;
  TDataSet* lines = LinesDataSet();
  return lines && lines->Active() && lines->RecordCount() > 0;
}

void TBaseTransMDRepPrnTmpl::MasterBndBeforePrint(TBRCustomBand*, bool& printIt) {
  // With no data set on the band, printIt keeps the value it came with. The outcome is stored
  // either way, because the child bands' handlers read it afterwards.
  if (MasterBnd->DataSet())
    printIt = CheckHasData();
  masterPrinted_ = printIt;
}

void TBaseTransMDRepPrnTmpl::DetailBndBeforePrint(TBRCustomBand*, bool&) {
  TDataSet* lines = DetailBnd->DataSet();
  const TField* cre = lines ? lines->FindField(QStringLiteral("tr_Cre")) : nullptr;
  const double indent =
      (cre && !cre->IsNull() && cre->AsCurrency() > Currency() ? (Params ? Params->CreLineIndent() : 0) : 0) + 1;
  // Set for every line, plain ones included, because the same controls print all lines and would
  // otherwise keep the previous line's indent.
  for (TBRPrintable* c : DescControls)
    SetTextIndent(c, indent);
}

// The pointer leads into the opener table, so use it at once: registering or removing an opener
// can make it invalid. Null means none is registered.
const TTransMDRepOpener* FindTransMDRepOpener(unsigned message) {
  auto it = openers().constFind(message);
  return it == openers().constEnd() ? nullptr : &*it;
}
