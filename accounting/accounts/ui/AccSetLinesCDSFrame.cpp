#include "accounting/accounts/ui/AccSetLinesCDSFrame.h"

#include "accounting/accounts/SetLineOrder.h"
#include "accounting/accounts/ui/AccSetDD_DM.h"
#include "accounting/accounts/ui/AccSetListCDSFrame.h"
#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/SetMultiAddDlg.h"
#include "accounting/accounts/ui/SetMultiAddParams.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/RepeatedCodeDlg.h"

#include <algorithm>

static void initAccountsFormResources() { Q_INIT_RESOURCE(accountsforms); }

VIVUR_DEFINE_CLASS(TSetLinesCDSFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TSetLinesCDSFrame>& b) {
  using F = TSetLinesCDSFrame;
  b.MemberField("dbg_Lines", &F::dbg_Lines);
  b.Method("mi_AppendAnotherSetClick", &F::mi_AppendAnotherSetClick);
  b.Method("mi_CheckDependancyClick", &F::mi_CheckDependancyClick);
})
VIVUR_DEFINE_CLASS(TAccSetLinesCDSFrame, TSetLinesCDSFrame, nullptr, [](TClassBuilder<TAccSetLinesCDSFrame>& b) {
  b.Method("mi_MultiAppendClick", &TAccSetLinesCDSFrame::mi_MultiAppendClick);
})
VIVUR_DEFINE_CLASS(TDetSetLinesCDSFrame, TSetLinesCDSFrame, nullptr, [](TClassBuilder<TDetSetLinesCDSFrame>& b) {
  b.Method("mi_MultiAppendClick", &TDetSetLinesCDSFrame::mi_MultiAppendClick);
})

namespace {

const TSetLinesSpec kAccLines{"as",           "asl",  "acc", "_Accs", "asl_AccKey", FacAccSetDefine,
                              SNewAccSetName, "حساب", false};
const TSetLinesSpec kDetLines{"ds",           "dsl",    "det", "_Dets", "dsl_DetKey", FacDetSetDefine,
                              SNewDetSetName, "تفصيلي", true};

QString u(const char* s) { return QString::fromUtf8(s); }

bool confirmed(const char* text) {
  return ShowMessageDlg(u(text), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// The counter of the bulk additions for the length of a scope.
struct TBulk {
  TSetDDBase* m;
  explicit TBulk(TSetDDBase* module) : m(module) { m->BeginBulkAdd(); }
  ~TBulk() { m->EndBulkAdd(); }
};

}  // namespace

TSetLinesCDSFrame::TSetLinesCDSFrame(const TSetLinesSpec& spec, TSetDDBase* module, TDataDef* dataDef,
                                     TDataSetDef* linesDef, bool newSet)
    : TMasterCDSFrame(nullptr, dataDef, RequireAccApp().DCOMConn(), RequireAccApp().SingleZfdCDS(), 0, nullptr, nullptr,
                      3, 1, 1, 1, linesDef, true, false),
      spec_(spec),
      module_(module),
      linesDef_(linesDef),
      newSet_(newSet) {
  initAccountsFormResources();
  // The user saves; a set is read one record at a time.
  DynCDS->SetAutoApply(false);
  DynCDS->OrvaBeforeApplyUpdates = [this](TOrvaCDS*, TDOMDocument& req) { beforeApply(req); };
  const bool define = RequireAccApp().HasRight(spec_.Define);
  DynCDS->ReadOnly = !define;
}

TSetLinesCDSFrame::~TSetLinesCDSFrame() = default;

QString TSetLinesCDSFrame::setField(const char* name) const {
  return QString::fromLatin1(spec_.SetPrefix) + QLatin1Char('_') + QString::fromLatin1(name);
}
QString TSetLinesCDSFrame::lineField(const char* name) const {
  return QString::fromLatin1(spec_.LinePrefix) + QLatin1Char('_') + QString::fromLatin1(name);
}
QString TSetLinesCDSFrame::refField(const char* name) const {
  return QString::fromLatin1(spec_.RefPrefix) + QLatin1Char('_') + QString::fromLatin1(name);
}

TClientDataSet* TSetLinesCDSFrame::LinesCDS() const {
  if (!DynCDS->Active())
    return nullptr;
  TDataSetDef* def = DynCDS->GetDataSetDef(linesDef_);
  return def ? def->BoundDataSet() : nullptr;
}

int TSetLinesCDSFrame::SetKey() const {
  return DynCDS->Active() && !DynCDS->IsEmpty() ? DynCDS->GetFieldInt(setField("Key")) : 0;
}

void TSetLinesCDSFrame::reopen() {
  DynCDS->Close();
  OpenData();
  if (TClientDataSet* lines = LinesCDS()) {
    lines->SetIndexFieldNames(lineField("Order"));
    lines->AfterInsert = [this](TDataSet* ds) { linesAfterInsert(ds); };
    lines->BeforePost = [this](TDataSet* ds) { linesBeforePost(ds); };
  }
  insertedLines_ = 0;
}

void TSetLinesCDSFrame::OpenSet(int key) {
  newSet_ = false;
  DynCDS->SetWhereStr(QStringLiteral("%1 = %2").arg(setField("Key")).arg(key));
  reopen();
}

void TSetLinesCDSFrame::OpenNewSet() {
  newSet_ = true;
  DynCDS->SetWhereStr(QStringLiteral("%1 = -1").arg(setField("Key")));
  reopen();
  DynCDS->Insert();
  DynCDS->FieldByName(setField("Name"))->SetAsString(u(spec_.NewName));
  DynCDS->Post();
  DynCDS->ClearModified();
}

// ---- numbering ----

QVector<int> TSetLinesCDSFrame::orders() const {
  QVector<int> out;
  TClientDataSet clone;
  clone.CloneCursor(LinesCDS(), false, true);
  clone.SetIndexFieldNames(lineField("Order"));
  for (clone.First(); !clone.Eof(); clone.Next())
    out << clone.FieldByName(lineField("Order"))->AsInteger();
  return out;
}

bool TSetLinesCDSFrame::InsertLine(bool atEnd) {
  RequireAccApp().RequireRight(spec_.Define);
  TClientDataSet* lines = LinesCDS();
  lines->CheckBrowseMode();
  const QVector<int> numbers = orders();
  const int row = atEnd || lines->IsEmpty() ? int(numbers.size()) : lines->RecNo() - 1;
  const SetLines::TSetLinePlace place = SetLines::PlaceSetLine(numbers, row);
  if (!place.Given) {
    ShowMessageDlg(u(SSetInsertRefused), mtError, MsgBtn(mbOK));
    return false;
  }
  // The lines moved to make room, from the last back to the first, so that
  // none passes another on the way.
  if (!place.Moved.isEmpty()) {
    for (int j = int(place.Moved.size()) - 1; j >= 0; --j) {
      lines->Locate(lineField("Order"), numbers[place.FirstMoved + j]);
      lines->Edit();
      lines->FieldByName(lineField("Order"))->SetAsInteger(place.Moved[j]);
      lines->Post();
    }
  }
  pendingOrder_ = place.Order;
  if (row >= numbers.size()) {
    lines->Append();
  } else {
    lines->Locate(lineField("Order"), place.Moved.isEmpty() ? numbers[row] : place.Moved.first());
    lines->Insert();
  }
  return true;
}

void TSetLinesCDSFrame::linesAfterInsert(TDataSet* ds) { ds->FieldByName(lineField("Order"))->SetAsInteger(0); }

void TSetLinesCDSFrame::linesBeforePost(TDataSet* ds) {
  TField* order = ds->FieldByName(lineField("Order"));
  if (order->AsInteger() == 0 && pendingOrder_ != 0)
    order->SetAsInteger(pendingOrder_);
  if (ds->State() == TDataSetState::dsInsert)
    ++insertedLines_;
  pendingOrder_ = 0;
}

void TSetLinesCDSFrame::MoveLine(bool up) {
  RequireAccApp().RequireRight(spec_.Define);
  TClientDataSet* lines = LinesCDS();
  lines->CheckBrowseMode();
  const int row = lines->RecNo(), count = lines->RecordCount();
  if (lines->IsEmpty() || (up ? row <= 1 : row >= count))
    return;
  const QVariant key = lines->FieldByName(QString::fromLatin1(spec_.LineRefKey))->Value();
  lines->Delete();
  // The neighbour passed now stands at row - 1 (up) or row (down).
  const int target = up ? row - 1 : row + 1;
  bool placed;
  if (target > count - 1) {
    placed = InsertLine(true);
  } else {
    lines->First();
    for (int i = 1; i < target; ++i)
      lines->Next();
    placed = InsertLine(false);
  }
  if (!placed)
    return;
  lines->FieldByName(QString::fromLatin1(spec_.LineRefKey))->SetValue(key);
  lines->Post();
}

// ---- bulk additions ----

int TSetLinesCDSFrame::AppendLinesFromSQL(const QString& sql, const QVariantList& params) {
  RequireAccApp().RequireRight(spec_.Define);
  TAccCltApp& a = RequireAccApp();
  a.OpenReqSQL(sql, params);
  TOrvaCDS* rows = a.ReqCDS();
  struct Close {
    TOrvaCDS* ds;
    ~Close() { ds->Close(); }
  } close{rows};
  TClientDataSet* lines = LinesCDS();
  lines->CheckBrowseMode();
  const QVector<int> numbers = orders();
  const int last = numbers.isEmpty() ? 0 : *std::max_element(numbers.begin(), numbers.end());
  TBulk bulk(module_);
  TField *key = nullptr, *order = nullptr, *shown[4] = {};
  int n = 0;
  for (rows->First(); !rows->Eof(); rows->Next()) {
    lines->Append();
    if (!key) {
      key = lines->FieldByName(QString::fromLatin1(spec_.LineRefKey));
      order = lines->FieldByName(lineField("Order"));
      const char* names[] = {"Code", "Name", "OtherName", "Level"};
      for (int i = 0; i < 4; ++i)
        shown[i] = lines->FieldByName(refField(names[i]));
    }
    ++n;
    key->SetValue(rows->Fields()[0]->Value());
    order->SetAsInteger(last + SetLines::Step * n);
    for (int i = 0; i < 4; ++i)
      WriteShownValue(shown[i], rows->Fields()[i + 1]->Value());
    lines->Post();
  }
  return n;
}

int TSetLinesCDSFrame::AppendAnotherSet(int sourceKey) {
  const QString ref = QString::fromLatin1(spec_.RefPrefix);
  const QString sql =
      QStringLiteral(
          "%1_Key, %1_Code, %1_Name, %1_OtherName, %1_Level from %2 inner join %3 on "
          "%1_Key = %4 where %5 = ? order by %6")
          .arg(ref, QString::fromLatin1(spec_.RefTable),
               QStringLiteral("_") + (spec_.Details ? QStringLiteral("DetSetLines") : QStringLiteral("AccSetLines")),
               QString::fromLatin1(spec_.LineRefKey), lineField("SetKey"), lineField("Order"));
  return AppendLinesFromSQL(sql, {sourceKey});
}

void TSetLinesCDSFrame::mi_AppendAnotherSetClick(TObject*) {
  RequireAccApp().RequireRight(spec_.Define);
  int key = newSet_ ? 0 : SetKey();
  QString name;
  const bool chosen = spec_.Details ? ChooseDetSet(key, name) : ChooseAccSet(key, name);
  if (!chosen)
    return;
  // A new set has no key to compare.
  if (!newSet_ && key == SetKey())
    throw Exception(u(SSetChooseOther));
  AppendAnotherSet(key);
}

// ---- reordering ----

void TSetLinesCDSFrame::ReorderLines(const QString& fields) {
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(spec_.Define);
  TClientDataSet* lines = LinesCDS();
  lines->CheckBrowseMode();
  const bool rebuild = fields.isEmpty();
  const QString index = rebuild ? lineField("Order") : fields;
  const int count = lines->RecordCount();
  struct Restore {
    TClientDataSet* ds;
    QString order;
    ~Restore() { ds->SetIndexFieldNames(order); }
  } restore{lines, lineField("Order")};
  lines->SetIndexFieldNames(index);
  if (!rebuild) {
    bool rising = true;
    int prev = 0;
    for (lines->First(); !lines->Eof() && rising; lines->Next()) {
      const int o = lines->FieldByName(lineField("Order"))->AsInteger();
      rising = lines->RecNo() == 1 || o > prev;
      prev = o;
    }
    if (rising) {
      ShowMessageDlg(u(SSetAlreadyOrdered), mtInformation, MsgBtn(mbOK));
      return;
    }
  }
  if (!confirmed(rebuild ? SSetConfirmRebuild : SSetConfirmOrder))
    return;
  if (count <= SetLines::MaxMoved) {
    // Every line first takes a negative number by its new place (below any
    // line not yet written, so the walk keeps its order), then, from the
    // last back, its place × 1024.
    TClientDataSet clone;
    clone.CloneCursor(lines, false, true);
    clone.SetIndexFieldNames(index);
    int pos = 0;
    for (clone.First(); !clone.Eof(); clone.Next()) {
      ++pos;
      clone.Edit();
      clone.FieldByName(lineField("Order"))->SetAsInteger(pos - count - 1);
      clone.Post();
    }
    lines->SetIndexFieldNames(lineField("Order"));
    for (lines->Last(); !lines->Bof(); lines->Prior()) {
      const int p = lines->FieldByName(lineField("Order"))->AsInteger() + count + 1;
      lines->Edit();
      lines->FieldByName(lineField("Order"))->SetAsInteger(p * SetLines::Step);
      lines->Post();
      if (p == 1)
        break;
    }
    return;
  }
  // Over 1000 lines the server renumbers the saved set.
  if ((DynCDS->ChangeCount() > 0 || DynCDS->Modified()) && !confirmed(SSetSaveBeforeOrder))
    return;
  reread_ = true;
  if (!ApplyUpdates() && DynCDS->ChangeCount() > 0)
    return;
  QString order = index;
  order.replace(QLatin1Char(';'), QLatin1Char(','));
  if (spec_.Details)
    a.ReorderDetSet(SetKey(), order);
  else
    a.ReorderAccSet(SetKey(), order);
  const int key = SetKey();
  OpenSet(key);
}

// ---- the check of repeated or nested codes ----

bool TSetLinesCDSFrame::CheckDependancy() {
  TClientDataSet* lines = LinesCDS();
  lines->CheckBrowseMode();
  TClientDataSet copy;
  copy.CloneCursor(lines, false, true);
  copy.SetIndexFieldNames(refField("Code"));
  QVector<QString> codes;
  for (copy.First(); !copy.Eof(); copy.Next())
    codes << copy.FieldByName(refField("Code"))->AsString();
  const auto pairs = SetLines::DependentCodes(codes);
  for (const auto& [first, second] : pairs)
    if (ShowRepeatedCodeDlg(lines, refField("Code"), u(spec_.KindWord), codes[first], codes[second]) != mrYes)
      return false;
  if (pairs.isEmpty())
    ShowMessageDlg(u(SSetCheckDone), mtInformation, MsgBtn(mbOK));
  return pairs.isEmpty();
}

// ---- saving ----

void TSetLinesCDSFrame::beforeApply(TDOMDocument& req) {
  TDOMNode dd = req.selectSingleNode(QStringLiteral("//DD"));
  if (dd.isNull())
    return;
  if (reread_)
    dd.setAttribute(QStringLiteral("CWRAU"), 1);
  else
    dd.removeAttribute(QStringLiteral("CWRAU"));
}

bool TSetLinesCDSFrame::ApplyUpdates() {
  DynCDS->CheckBrowseMode();
  if (TClientDataSet* lines = LinesCDS())
    lines->CheckBrowseMode();
  const bool forReorder = reread_;
  if (!forReorder)
    reread_ = insertedLines_ > SetRereadInserts;
  struct Clear {
    bool& flag;
    ~Clear() { flag = false; }
  } clear{reread_};
  const bool reread = reread_;
  if (!TMasterCDSFrame::ApplyUpdates())
    return false;
  const int key = SetKey();
  insertedLines_ = 0;
  if (newSet_) {
    OpenSet(key);
  } else if (reread && !forReorder) {
    OpenSet(key);
  }
  return true;
}

// ---- window and keys ----

void TSetLinesCDSFrame::AfterConstruction() {
  TMasterCDSFrame::AfterConstruction();
  FloatAsDialog();
}

void TSetLinesCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  const auto only = [shift](int state) {
    return (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == (state < 0 ? 0u : (1u << state));
  };
  TClientDataSet* lines = LinesCDS();
  const bool browsing = lines && lines->State() == TDataSetState::dsBrowse;
  bool done = true;
  if (key == 45 && only(-1) && browsing)
    InsertLine(false);
  else if (key == 45 && only(ssCtrl) && browsing)
    InsertLine(true);
  else if (key == 45 && only(ssAlt))
    MultiAppend();
  else if ((key == 38 || key == 40) && only(ssCtrl) && browsing)
    MoveLine(key == 38);
  else if (key == 'I' && only(ssCtrl))
    mi_AppendAnotherSetClick(nullptr);
  else if (key == 113 && only(-1))
    ApplyUpdates();
  else
    done = false;
  if (done) {
    key = 0;
    return;
  }
  TMasterCDSFrame::FrameKeyDown(key, shift);
}

template <class Frame>
static void showEditor(bool newSet, int key) {
  auto* f = Create<Frame>(newSet);
  struct Free {
    Frame* f;
    ~Free() { f->Free(); }
  } free{f};
  if (newSet)
    f->OpenNewSet();
  else
    f->OpenSet(key);
  f->ShowModalFrame();
}

void EditAccSet(int key) { showEditor<TAccSetLinesCDSFrame>(false, key); }
void NewAccSet() { showEditor<TAccSetLinesCDSFrame>(true, 0); }
void EditDetSet(int key) { showEditor<TDetSetLinesCDSFrame>(false, key); }
void NewDetSet() { showEditor<TDetSetLinesCDSFrame>(true, 0); }

// ---- the two sides ----

TAccSetLinesCDSFrame::TAccSetLinesCDSFrame(bool newSet)
    : TSetLinesCDSFrame(kAccLines, AccSetDD_DM, AccSetDD_DM->dd_AccSet, AccSetDD_DM->dsd_AccSetLines, newSet),
      MultiAddParams(std::make_unique<TAccSetMultiAddParams>()) {}

TAccSetLinesCDSFrame::~TAccSetLinesCDSFrame() = default;

QStringList TAccSetLinesCDSFrame::DfmResources() const {
  return TSetLinesCDSFrame::DfmResources()
         << DfmResourceText(QStringLiteral(":/accountsforms/TAccSetLinesCDSFrame.dfm"));
}

void TAccSetLinesCDSFrame::MultiAppend() {
  RequireAccApp().RequireRight(spec_.Define);
  if (ShowAccSetMultiAddDlg(*MultiAddParams))
    AppendLinesFromSQL(MultiAddParams->BuildSQL(), {});
}

TDetSetLinesCDSFrame::TDetSetLinesCDSFrame(bool newSet)
    : TSetLinesCDSFrame(kDetLines, DetSetDD_DM, DetSetDD_DM->dd_DetSet, DetSetDD_DM->dsd_DetSetLines, newSet),
      MultiAddParams(std::make_unique<TDetSetMultiAddParams>()) {}

TDetSetLinesCDSFrame::~TDetSetLinesCDSFrame() = default;

QStringList TDetSetLinesCDSFrame::DfmResources() const {
  return TSetLinesCDSFrame::DfmResources()
         << DfmResourceText(QStringLiteral(":/accountsforms/TDetSetLinesCDSFrame.dfm"));
}

void TDetSetLinesCDSFrame::MultiAppend() {
  RequireAccApp().RequireRight(spec_.Define);
  if (ShowDetSetMultiAddDlg(*MultiAddParams))
    AppendLinesFromSQL(MultiAddParams->BuildSQL(), {});
}
