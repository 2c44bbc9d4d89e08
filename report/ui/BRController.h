// The data loops of a report. Every report owns one controller (its master
// loop) and every sub-detail band one (its own loop). A controller prints
// its header band, walks its records printing group headers, the
// sub-details that print before, the detail band and those after, closes
// groups with their footers and prints its footer band; without data it
// prints its bands once when PrintIfEmpty asks for it. Controllers of
// sub-details run inside their master's loop, once per master record.
#pragma once

#include "platform/ui/Component.h"
#include "report/ui/BRCustomBand.h"

#include <vector>

class TBRPrintable;

// A controller belongs to its loop owner (the report or the controller
// band), which frees it; it is not a stored component of the form.
class TBRCustomController : public TComponent {
 public:
  explicit TBRCustomController(TComponent* loopOwner);
  ~TBRCustomController() override;
  TComponent* LoopOwner() const { return loopOwner_; }

  // The report or controller band whose loop drives this one; itself or
  // any other kind of component is ignored.
  TComponent* Master() const { return master_; }
  void SetMaster(TComponent* v);
  TCustomBandReport* Report() const { return report_; }
  void SetReport(TCustomBandReport* r) { report_ = r; }
  bool PrintIfEmpty = true;
  bool PrintBefore() const { return printBefore_; }
  virtual void SetPrintBefore(bool v);
  bool PrintingEmpty = false;

  const std::vector<TBRCustomController*>& BeforeList() const { return before_; }
  const std::vector<TBRCustomController*>& AfterList() const { return after_; }
  const std::vector<TBRGroup*>& Groups() const { return groups_; }

  virtual void BuildLists();
  virtual void Execute();
  virtual void Prepare();
  virtual void Unprepare();
  virtual void ExecuteAfter();
  virtual void ExecuteBefore();
  virtual void PrintEmpty();
  virtual void AddBandsToPrintOrder(std::vector<TBRCustomBand*>& order);
  virtual void RegisterDataSets() {}

  void AddNotifyClient(TBRPrintable* control);
  void NotifyClients(int operation);
  virtual void ReprintHeaders();
  virtual void ReprintGroupHeaders();
  bool CheckGroups();
  void PrintGroupHeaders(bool reprint);
  void PrintGroupFooters();
  void CloseGroups();

  void Notification(TComponent* c, TOperation op) override;

 protected:
  void printBand(TBRCustomBand* band);
  // The owner's data loop is being destroyed or is a plain report.
  bool destroying() const;
  std::vector<TBRCustomController*> before_, after_;
  std::vector<TBRGroup*> groups_;
  std::vector<TBRPrintable*> clients_;
  TComponent* loopOwner_;
  TComponent* master_ = nullptr;
  TCustomBandReport* report_ = nullptr;
  bool printBefore_ = false;
};

class TBRController : public TBRCustomController {
 public:
  explicit TBRController(TComponent* loopOwner);

  TDataSet* DataSet = nullptr;
  TBRCustomBand* DetailBand = nullptr;
  TBRCustomBand* HeaderBand = nullptr;
  TBRCustomBand* FooterBand = nullptr;
  TBROnNeedDataEvent OnNeedData;
  int RecordCount = 0;
  TReprintHeaderState ReprintHeaderState = rhsNever;
  bool Running = false;
  int HeaderPage = 0;
  TZpdProgressOptions ZpdProgressOptions = 0;
  QString ZpdGuageLabel;
  int GaugeIndex() const { return gaugeIndex_; }
  void SetGaugeIndex(int index) { gaugeIndex_ = index; }
  bool ParamsFromFunctions() const { return paramsFromFunctions_; }

  void Execute() override;
  void Prepare() override;
  void PrintEmpty() override;
  void AddBandsToPrintOrder(std::vector<TBRCustomBand*>& order) override;
  void RegisterDataSets() override;
  void ReprintHeaders() override;
  void SetPrintBefore(bool v) override;

 private:
  bool isReportController() const;
  void first();
  void next();
  void prior();
  bool eof() const;
  int recordCount() const;
  void applyParams();
  void reportProgress(int total);
  void reportStatus();
  bool needData(bool& more);
  int gaugeIndex_ = 0;
  bool paramsFromFunctions_ = false;
};
