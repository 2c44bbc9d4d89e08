// The definitions of the payroll record views: one data definition per
// view (personnel 426, monthly variables 427, main salary 428, back-pay
// difference 429, one event 430, the pre-post check 431), the line
// patterns of their detail (made on the client, never read: "fd_Key = -1"),
// and the manager of each view: the person's row as the master, with the
// payroll value columns it shows always read, and the lines as the detail
// "WDDDetDSD". One module for the process.
//
//   auto m = WRecDD().MakeFixRecDDMngr();      // WDDMstDSD on _WFixInf, WDDDetDSD the lines
#pragma once

#include "payroll/runtime/ui/WDDMngr.h"
#include "platform/ui/Forms.h"

#include <QVariant>

#include <functional>

class TBaseCDSFrame;
class TComponent;
class TDataDef;
class TPrnTemplate;
struct TFormDefFrameClass;
class TDataSetDef;
class TVirtualField;
class TWBaseRecParams;
class TWDataSetDef;

inline constexpr int WFixRecDDId = 426, WWRRecDDId = 427, WMainRecDDId = 428, WBPRecDDId = 429, WTransRecDDId = 430,
                     WPrePostRecDDId = 431;

// A frame or template of a record view: its parameters answer the views'
// report variables.
class IWRecVDataSource {
 public:
  virtual ~IWRecVDataSource() = default;
  virtual TWBaseRecParams* RecParams() const = 0;
};

class TWRecDDParams : public TWDDParams {
 public:
  void Assign(const TWDDParams& source) override;
  // The pattern of the lines; the personnel view keeps every personnel
  // value column read, the others only their own.
  TDataSetDef* DetailTemplate = nullptr;
  bool FixView = false;
};

class TWRecDDMngr : public TWDDMngr {
 public:
  ~TWRecDDMngr() override;
  // The lines' definition, "WDDDetDSD", linked to the master without an
  // automatic master-detail condition.
  TWDataSetDef* LinesDSD() const { return lines_; }

 protected:
  friend class TWDDMngr;
  TWRecDDMngr() = default;
  std::unique_ptr<TWDDParams> CreateParams() override { return std::make_unique<TWRecDDParams>(); }
  void ApplyDisplayOrder(TWDataSetDef*) override {}
  void BuildMasterDef() override;

 private:
  TWDataSetDef* lines_ = nullptr;
};

class TWRecDD_DM : public TDataModule {
  VIVUR_CLASS(TWRecDD_DM)
 public:
  explicit TWRecDD_DM(TComponent* owner);
  ~TWRecDD_DM() override;
  QStringList DfmResources() const override;

  TDataSetDef *dsd_WBaseRecPat = nullptr, *dsd_WValuesPat = nullptr, *dsd_WNonBPRecPat = nullptr,
              *dsd_WBPRecPat = nullptr;
  TDataDef *dd_WFixRecPat = nullptr, *dd_WWRRecPat = nullptr, *dd_WMainRecPat = nullptr, *dd_WBPRecPat = nullptr,
           *dd_WTransRecPat = nullptr, *dd_WPrePostRecPat = nullptr;

  std::unique_ptr<TWRecDDMngr> MakeFixRecDDMngr();
  std::unique_ptr<TWRecDDMngr> MakeWRRecDDMngr();
  std::unique_ptr<TWRecDDMngr> MakeTransRecDDMngr(int transKindKey);
  std::unique_ptr<TWRecDDMngr> MakeMainRecDDMngr();
  std::unique_ptr<TWRecDDMngr> MakeBPRecDDMngr();
  std::unique_ptr<TWRecDDMngr> MakePrePostRecDDMngr();
  // The payroll definition areas each view's frame declares.
  static constexpr int FixRecActFlags() { return 33; }
  static constexpr int WRRecActFlags() { return 34; }
  static constexpr int TransRecActFlags() { return 56; }
  static constexpr int MainRecActFlags() { return 36; }
  static constexpr int BPRecActFlags() { return 36; }
  static constexpr int PrePostRecActFlags() { return 0; }

  // The lines' patterns take their groups; the report variables go on
  // every view's definition.
  void DataModuleCreate(TObject* Sender);
  void dd_WRecGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_WRecGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);

 private:
  std::unique_ptr<TWRecDDMngr> make(TDataDef* dataDef, const char* caption, int baseGroup, unsigned groups,
                                    TDataSetDef* lines, bool fixView, int transKindKey = 0);
};

extern TWRecDD_DM* WRecDD_DM;
// Raises when the module was not made.
TWRecDD_DM& WRecDD();
void RegisterWRecDDModule();

// A record view's kind in the payroll definition dialogs (its forms in the
// record dialog's form dialog, its print templates and column sets): the
// view's activity mask and manager, its frame for a new form's defaults
// (for an event kind `frameForKind` makes the kind's), its template class.
void RegisterWRecDefKind(int formKind, int actFlags,
                         std::function<std::unique_ptr<TWDDMngr>(int transKindKey)> makeMngr, TFormDefFrameClass frame,
                         std::function<TPrnTemplate*(TComponent* owner, TDataDef* dataDef)> tmpl,
                         std::function<TBaseCDSFrame*(int transKindKey)> frameForKind = nullptr);
