/*
 * Drives the record loops of a report and prints its bands through the report. BuildLists finds
 * the controllers and groups whose master is this controller's loop owner, and Prepare readies
 * them; Execute then walks the data, running the sub-controllers before or after each detail band.
 * Groups are kept from outer to inner, and their Changed flags carry each check's result to the
 * header and footer printing. The base class has no data of its own, while TBRController adds the
 * data set, the OnNeedData loop, progress and header reprinting.
 */
#include "report/ui/BRController.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"

#include <QCoreApplication>
#include <QThread>

namespace {

bool onUiThread() { return QCoreApplication::instance() && QThread::currentThread() == qApp->thread(); }

// The data loops let the user-interface thread breathe once per record.
void breathe() {
  // Messages are processed only on the user-interface thread; a run on another thread passes
  // straight through.
  if (onUiThread()) ProcessMessages();
}

bool isLoopOwner(TComponent* c) {
  return dynamic_cast<TCustomBandReport*>(c) || dynamic_cast<TBRControllerBand*>(c) ||
         dynamic_cast<TBRCustomController*>(c);
}

}  // namespace

// ---- TBRCustomController

TBRCustomController::TBRCustomController(TComponent* loopOwner) : TComponent(nullptr), loopOwner_(loopOwner) {}

TBRCustomController::~TBRCustomController() = default;

void TBRCustomController::SetMaster(TComponent* v) {
  // Accepts null to clear the master, but refuses itself and components that own no loop.
  if (v == this || v == master_ || (v && !isLoopOwner(v))) return;
  if (master_) master_->RemoveFreeNotification(this);
  master_ = v;
  // Asks to be told when the master is freed, so that Notification can clear the pointer before it
  // dangles.
  if (v) v->FreeNotification(this);
}

void TBRCustomController::Notification(TComponent* c, TOperation op) {
  TComponent::Notification(c, op);
  if (op == TOperation::opRemove && c == master_) master_ = nullptr;
}

void TBRCustomController::SetPrintBefore(bool v) { printBefore_ = v; }

bool TBRCustomController::destroying() const {
  return HasState(csDestroying) || (loopOwner_ && loopOwner_->HasState(csDestroying));
}

void TBRCustomController::BuildLists() {
  // The lists hold plain pointers, so nothing is rebuilt while this object or its loop owner is
  // being torn down.
  if (destroying()) return;
  before_.clear();
  after_.clear();
  groups_.clear();
  std::vector<TComponent*> seen;
  auto look = [&](TComponent* holder) {
    if (!holder) return;
    for (int i = 0; i < holder->ComponentCount(); ++i) {
      TComponent* c = holder->Components(i);
      if (std::find(seen.begin(), seen.end(), c) != seen.end()) continue;
      seen.push_back(c);
      if (c->HasState(csDestroying)) continue;
      TBRCustomController* sub = dynamic_cast<TBRCustomController*>(c);
      // A controller band stands for the controller it carries, so it is the band's controller
      // that is tested and listed.
      if (auto* band = dynamic_cast<TBRControllerBand*>(c)) sub = band->BandController();
      if (sub && sub != this && sub->Master() == loopOwner_ && loopOwner_) {
        // The report is handed on before the recursive call, because the sub-controller passes it
        // further down and needs it to register its data set.
        sub->SetReport(report_);
        (sub->PrintBefore() ? before_ : after_).push_back(sub);
        sub->BuildLists();
      } else if (auto* g = dynamic_cast<TBRGroup*>(c); g && loopOwner_ && g->Master() == loopOwner_) {
        groups_.push_back(g);
        g->SetParentReport(report_);
      }
    }
  };
  if (loopOwner_) {
    // The components beside the loop owner are searched first, then its own. Sub-controllers and
    // groups run in the order found, which makes component order part of the print order.
    look(loopOwner_->Owner());
    look(loopOwner_);
  }
  RegisterDataSets();
}

void TBRCustomController::Prepare() {
  // Drops the clients of the previous run, so controls have to register again after this point.
  clients_.clear();
  for (TBRCustomController* c : before_) c->Prepare();
  for (TBRCustomController* c : after_) c->Prepare();
  for (TBRGroup* g : groups_) g->PrepareGroup();
}

void TBRCustomController::Unprepare() {
  for (TBRCustomController* c : before_) c->Unprepare();
  for (TBRCustomController* c : after_) c->Unprepare();
  for (TBRGroup* g : groups_) g->UnprepareGroup();
}

void TBRCustomController::ExecuteBefore() {
  for (TBRCustomController* c : before_) c->Execute();
}

void TBRCustomController::ExecuteAfter() {
  for (TBRCustomController* c : after_) c->Execute();
}

void TBRCustomController::Execute() {
  // Without data of its own, the base class prints only on request or in a design preview.
  if (PrintIfEmpty || (report_ && report_->DesignPreview)) PrintEmpty();
}

void TBRCustomController::PrintEmpty() {
  // The flag marks a real run without data and stays false in a design preview. It is cleared on
  // an exception too.
  PrintingEmpty = !(report_ && report_->DesignPreview);
  try {
    ExecuteBefore();
    ExecuteAfter();
  } catch (...) {
    PrintingEmpty = false;
    throw;
  }
  PrintingEmpty = false;
}

void TBRCustomController::AddBandsToPrintOrder(std::vector<TBRCustomBand*>& order) {
  for (TBRCustomController* c : before_) c->AddBandsToPrintOrder(order);
  for (TBRCustomController* c : after_) c->AddBandsToPrintOrder(order);
}

void TBRCustomController::AddNotifyClient(TBRPrintable* control) {
  if (std::find(clients_.begin(), clients_.end(), control) == clients_.end()) clients_.push_back(control);
}

void TBRCustomController::NotifyClients(int operation) {
  for (TBRPrintable* c : clients_) c->BRNotification(this, operation);
}

void TBRCustomController::printBand(TBRCustomBand* band) {
  if (band && report_) report_->PrintBand(band);
}

bool TBRCustomController::CheckGroups() {
  // Stops at the first group that changed. With three groups and a change in the second, the third
  // is re-evaluated and the first stays open.
  for (size_t i = 0; i < groups_.size(); ++i) {
    if (!groups_[i]->Check()) continue;
    // An outer group changed: every inner group starts again.
    for (size_t k = i + 1; k < groups_.size(); ++k) groups_[k]->Reevaluate();
    return true;
  }
  return false;
}

void TBRCustomController::PrintGroupHeaders(bool reprint) {
  bool any = false;
  for (TBRGroup* g : groups_)
    if (g->Changed) {
      g->PrintHeader(reprint);
      any = true;
    }
  // One notification covers all the groups, and none is sent for headers merely repeated.
  if (any && !reprint) NotifyClients(brnGroupChanged);
}

void TBRCustomController::PrintGroupFooters() {
  // Footers run from the innermost group outwards, the reverse of the headers.
  for (auto it = groups_.rbegin(); it != groups_.rend(); ++it)
    if ((*it)->Changed) (*it)->PrintFooter();
}

void TBRCustomController::CloseGroups() {
  // A flag still set here belongs to a group whose footer the loop has already printed. Flipping
  // the flags picks out the others, so with the inner group just closed only the outer footer
  // prints.
  for (TBRGroup* g : groups_) g->Changed = !g->Changed;
  PrintGroupFooters();
}

void TBRCustomController::ReprintHeaders() {
  for (TBRCustomController* c : before_) c->ReprintHeaders();
  for (TBRCustomController* c : after_) c->ReprintHeaders();
}

void TBRCustomController::ReprintGroupHeaders() {
  for (TBRGroup* g : groups_)
    if (g->Changed) return;  // a real group change is being printed
  for (TBRCustomController* c : before_) c->ReprintGroupHeaders();
  // The first group that wants its header again takes the inner ones with it, as in CheckGroups.
  for (size_t i = 0; i < groups_.size(); ++i) {
    groups_[i]->CheckReprint();
    if (!groups_[i]->Changed) continue;
    for (size_t k = i + 1; k < groups_.size(); ++k) groups_[k]->Reevaluate();
    break;
  }
  PrintGroupHeaders(true);
  for (TBRCustomController* c : after_) c->ReprintGroupHeaders();
}

// ---- TBRController

TBRController::TBRController(TComponent* loopOwner) : TBRCustomController(loopOwner) {}

bool TBRController::isReportController() const { return report_ && loopOwner_ == report_; }

void TBRController::SetPrintBefore(bool v) { TBRCustomController::SetPrintBefore(v); }

// A hook set on the report replaces the data set's own call, here and in the four methods that
// follow.
void TBRController::first() {
  if (report_ && report_->DSFirstHook) report_->DSFirstHook(DataSet);
  else DataSet->First();
}
void TBRController::next() {
  if (report_ && report_->DSNextHook) report_->DSNextHook(DataSet);
  else DataSet->Next();
}
void TBRController::prior() {
  if (report_ && report_->DSPriorHook) report_->DSPriorHook(DataSet);
  else DataSet->Prior();
}
bool TBRController::eof() const {
  return report_ && report_->DSEofHook ? report_->DSEofHook(DataSet) : DataSet->Eof();
}
int TBRController::recordCount() const {
  return report_ && report_->DSRecordCountHook ? report_->DSRecordCountHook(DataSet) : DataSet->RecordCount();
}

void TBRController::RegisterDataSets() {
  // Only a data set already active when the lists are built is registered.
  if (!report_ || !DataSet || !DataSet->Active()) return;
  TBRDataSet* a = report_->Adapters().Of(DataSet);
  auto& list = report_->RunDataSets();
  // Controllers may share a data set, so it is added once.
  if (std::find(list.begin(), list.end(), a) == list.end()) list.push_back(a);
}

void TBRController::Prepare() {
  TBRCustomController::Prepare();
  // Found out once per run, so that Execute closes and reopens the query only when a parameter is
  // named like a function. Names are compared in upper case.
  paramsFromFunctions_ = false;
  auto* query = dynamic_cast<TClientDataSet*>(DataSet);
  if (!query || !report_) return;
  for (int i = 0; i < query->Params().Count(); ++i)
    if (report_->Functions().IndexOf(query->Params()[i].Name.toUpper()) >= 0) paramsFromFunctions_ = true;
}

// Parameters named like entries of the report's functions take the
// entries' values, each by its parameter's type; other combinations are
// left as they are.
void TBRController::applyParams() {
  auto* query = dynamic_cast<TClientDataSet*>(DataSet);
  if (!query) return;
  // The query is closed while its parameters change and reopened below, so the new values select
  // the records.
  query->Close();
  TParams& params = query->Params();
  for (int i = 0; i < params.Count(); ++i) {
    TParam& p = params[i];
    const QString name = p.Name.toUpper();
    if (report_->Functions().IndexOf(name) < 0) continue;
    const TBREvResult v = report_->Functions().ValueOf(name);
    const TFieldType t = p.DataType;
    switch (v.Kind) {
      case TBREvResultType::STRING:
        if (IsStringType(t)) {
          p.Value = v.StringResult;
        } else if (t == TFieldType::ftDate || t == TFieldType::ftTime || t == TFieldType::ftDateTime) {
          TDateTime d = 0;
          const bool ok = t == TFieldType::ftDate   ? TryStrToDate(v.StringResult, d)
                          : t == TFieldType::ftTime ? TryStrToTime(v.StringResult, d)
                                                    : TryStrToDateTime(v.StringResult, d);
          // Text that does not parse as the parameter's type leaves the old value standing.
          if (ok) p.Value = QVariant(d);
        }
        break;
      case TBREvResultType::INTEGER:
        if (t == TFieldType::ftSmallint || t == TFieldType::ftInteger || t == TFieldType::ftWord)
          p.Value = QVariant(int(v.IntResult));
        break;
      case TBREvResultType::BOOLEAN:
        if (t == TFieldType::ftBoolean) p.Value = QVariant(v.BooleanResult);
        break;
      case TBREvResultType::FLOAT:
        if (t == TFieldType::ftFloat) p.Value = QVariant(double(v.FloatResult));
        else if (t == TFieldType::ftCurrency || t == TFieldType::ftBCD)
          p.Value = QVariant::fromValue(Currency::fromDouble(double(v.FloatResult)));
        break;
      default:
        break;
    }
  }
  query->Open();
}

bool TBRController::needData(bool& more) {
  // The controller's own handler takes precedence over the sub-detail's. The result says whether a
  // handler exists, while `more` carries its answer and stays as the caller set it when the report
  // is being designed.
  TBROnNeedDataEvent ev = OnNeedData;
  if (!ev)
    if (auto* sub = dynamic_cast<TBRSubDetail*>(loopOwner_)) ev = sub->OnNeedData;
  if (!ev) return false;
  if (!(report_ && report_->HasState(csDesigning))) ev(this, more);
  return true;
}

// Prints header, detail and footer once, with the sub-controllers around the detail, but no group
// bands.
void TBRController::PrintEmpty() {
  PrintingEmpty = !(report_ && report_->DesignPreview);
  try {
    printBand(HeaderBand);
    if (isReportController()) report_->HeaderJustPrinted = true;
    ExecuteBefore();
    printBand(DetailBand);
    ExecuteAfter();
    printBand(FooterBand);
  } catch (...) {
    PrintingEmpty = false;
    throw;
  }
  PrintingEmpty = false;
}

void TBRController::reportProgress(int total) {
  // Execute passes 0 when no data set drives the loop, so no percentage is worked out. Otherwise
  // 50 records out of 200 report 25.
  if (!DataSet || total <= 0 || !report_) return;
  TBRPrinter* printer = report_->BRPrinter();
  if (!printer) return;
  const int percent = RecordCount * 100 / total;
  if ((ZpdProgressOptions & ProgressOption(npoPrnGuage)) && gaugeIndex_ > 0) printer->PostGauge(gaugeIndex_, percent);
  if (ZpdProgressOptions & ProgressOption(npoPreviewGuage)) printer->PostProgress(percent);
}

// The status text names the record about to print. Asked after the move to
// the next record, as the gauge is, it would name the record after the one
// printed and the first record would never show.
void TBRController::reportStatus() {
  if (!DataSet || !report_ || !(ZpdProgressOptions & ProgressOption(npoStatMsg)) || !report_->ZpdGetStatMsg) return;
  TBRPrinter* printer = report_->BRPrinter();
  if (!printer) return;
  bool update = true;
  QString msg;
  report_->ZpdGetStatMsg(DataSet, update, msg);
  if (update && !msg.isEmpty()) printer->SetStatusText(msg);
}

void TBRController::Execute() {
  // Execute runs again for each record of a master, so group values left from the previous pass
  // are cleared first.
  for (TBRGroup* g : groups_) g->HasValue = false;
  if (DetailBand) DetailBand->SetController(this);
  auto* sub = dynamic_cast<TBRSubDetail*>(loopOwner_);
  const bool hasData = DataSet && DataSet->Active();
  TBROnNeedDataEvent ev = OnNeedData;
  if (!ev && sub) ev = sub->OnNeedData;
  // With neither an active data set nor a handler there is nothing to loop over, and at most the
  // empty form is printed.
  if ((!hasData && !ev) || !report_) {
    if ((PrintIfEmpty || (report_ && report_->DesignPreview)) && report_ && !report_->Cancelled) {
      if (sub && sub->ResetRowNumber) report_->RowNumber = 0;
      PrintEmpty();
    }
    return;
  }
  RecordCount = 0;
  if (sub && sub->ResetRowNumber) report_->RowNumber = 0;
  bool more = true;
  // Stays 1 unless a gauge wants the real figure; that spares the record count and still lets the
  // status text through.
  int total = 1;
  if (hasData) {
    if (paramsFromFunctions_) applyParams();
    first();
    more = !eof();
    if (ZpdProgressOptions & (ProgressOption(npoPrnGuage) | ProgressOption(npoPreviewGuage))) total = recordCount();
    // An active but empty data set prints its empty form here and leaves at the next test.
    if (!more && (PrintIfEmpty || report_->DesignPreview)) PrintEmpty();
  } else {
    // Cleared before each request, so the handler must set it to true for every record it
    // supplies.
    more = false;
    needData(more);
  }
  if (!more) return;
  breathe();
  if (report_->Cancelled) return;
  // A list whose header starts the page's body keeps its first record on
  // that page, as the report's own list does after its header, even when
  // the record asks for a new page.
  const bool freshPage = !report_->BodyOnPage();
  printBand(HeaderBand);
  if (isReportController() || freshPage) report_->HeaderJustPrinted = true;
  Running = true;
  // Taken after the header has printed, so it names the page the header landed on if that began a
  // new one.
  HeaderPage = report_->PageCount;
  // The column header is printed from here only for the report's own controller and while the page
  // count is below 2.
  if (isReportController() && report_->PageCount < 2) {
    TBRCustomBand* columnHeader = report_->FindBand(rbColumnHeader);
    if (columnHeader && columnHeader->Enabled()) {
      printBand(columnHeader);
      report_->HeaderJustPrinted = true;
    }
  }
  // Checks the first record, setting the flags that the first PrintGroupHeaders reads.
  CheckGroups();
  try {
    while (more) {
      // Sent before the messages are let through, so that a wait form on
      // this thread shows the name while its record prints.
      if (hasData && total > 0) reportStatus();
      breathe();
      // Tested right after the messages were let through, so a cancel arriving there stops the
      // loop before the next record prints. The break still leads to CloseGroups and the footer.
      if (report_->Cancelled || (report_->BRPrinter() && report_->BRPrinter()->Cancelled())) break;
      ++RecordCount;
      PrintGroupHeaders(false);
      ExecuteBefore();
      printBand(DetailBand);
      ExecuteAfter();
      if (hasData) {
        next();
        more = !eof();
      } else {
        more = false;
        needData(more);
      }
      if (CheckGroups()) {
        if (hasData) {
          // The check has already seen the next record, but the footers belong to the one before.
          // For records A, A, B the change shows on B; the data set steps back to the second A for
          // the footers and forward again for B's header.
          prior();
          PrintGroupFooters();
          next();
        } else {
          PrintGroupFooters();
        }
      }
      reportProgress(hasData ? total : 0);
    }
  } catch (...) {
    Running = false;
    throw;
  }
  // Closes the groups the last check left open, and must come before the list's own footer.
  CloseGroups();
  Running = false;
  if (FooterBand) {
    // A negative CurrentY starts a new page first, so the footer prints there.
    if (report_->CurrentY < 0) report_->NewPage(false);
    printBand(FooterBand);
  }
}

void TBRController::AddBandsToPrintOrder(std::vector<TBRCustomBand*>& order) {
  // Bands that are not set go in as null, so a reader of the list has to expect null entries. The
  // order follows Execute: headers from the outside in, footers from the inside out.
  order.push_back(HeaderBand);
  for (TBRGroup* g : groups_) order.push_back(g);
  for (TBRCustomController* c : before_) c->AddBandsToPrintOrder(order);
  if (auto* cb = dynamic_cast<TBRControllerBand*>(DetailBand)) cb->AddPrintOrder(order);
  else order.push_back(DetailBand);
  for (TBRCustomController* c : after_) c->AddBandsToPrintOrder(order);
  for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) order.push_back((*it)->FooterBand());
  order.push_back(FooterBand);
}

void TBRController::ReprintHeaders() {
  for (TBRCustomController* c : before_) c->ReprintHeaders();
  if (Running && HeaderBand && report_) {
    // In column mode every call prints the header again. In page mode it prints once per page:
    // last printed on page 3, it comes back when the count reaches 4.
    if (ReprintHeaderState == rhsColumn) {
      printBand(HeaderBand);
    } else if (ReprintHeaderState == rhsPage && HeaderPage != report_->PageCount) {
      // Updated before printing, so a call arriving while the header prints finds this page
      // already done.
      HeaderPage = report_->PageCount;
      printBand(HeaderBand);
    }
  }
  for (TBRCustomController* c : after_) c->ReprintHeaders();
}
