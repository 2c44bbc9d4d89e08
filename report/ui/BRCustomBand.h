// The bands of a report: horizontal strips that print at set moments of a
// run (title, page header, detail, group header ...), with their stored
// properties, their links to other bands (child band, linked band, master),
// the growth bookkeeping that stretching controls use while a band prints,
// and the evaluation of group expressions. Where and when a band prints is
// the report's (BandReport.h).
#pragma once

#include "core/ui/DynamicCDS.h"
#include "platform/ui/Event.h"
#include "report/BREvaluator.h"
#include "report/ui/BRBasePanel.h"
#include "report/ui/ZpdHtmlSeams.h"

#include <QRect>
#include <memory>

class TCustomBandReport;
class TBRCustomController;
class TBRController;
class TBRPrintable;
class TDataSet;
class TBRCustomBand;

enum TBRBandType { rbTitle, rbPageHeader, rbDetail, rbPageFooter, rbSummary, rbGroupHeader, rbGroupFooter,
                   rbSubDetail, rbColumnHeader, rbOverlay, rbChild };
enum TZpdBandEditMode { bemBoth, bemTemplate, bemMetaData, bemNone };
enum TReprintHeaderState { rhsNever, rhsColumn, rhsPage };
enum TZpdProgressOption { npoPrnGuage, npoPreviewGuage, npoStatMsg };
using TZpdProgressOptions = quint32;
constexpr TZpdProgressOptions ProgressOption(TZpdProgressOption o) { return 1u << o; }

const TEnumInfo& BRBandTypeInfo();
const TEnumInfo& ZpdBandEditModeInfo();
const TEnumInfo& ReprintHeaderStateInfo();
const TEnumInfo& ZpdProgressOptionInfo();
// Display name ("Group Header") and component name ("GroupHeaderBand").
QString BandTypeDisplayName(TBRBandType t);
QString BandTypeComponentName(TBRBandType t);

using TBRBandAfterPrintEvent = Event<void(TBRCustomBand* Sender, bool BandPrinted)>;
using TBRBandBeforePrintEvent = Event<void(TBRCustomBand* Sender, bool& PrintBand)>;
using TBROnNeedDataEvent = Event<void(TObject* Sender, bool& MoreData)>;

// The message the designer shows for a refused link.
inline const char* const kCircularLinking = "Circular linking not allowed";

class TBRCustomBand : public TBRBasePanel, public TBRSized, public IZpdBand, public IZpdHtmlRowBand {
  VIVUR_CLASS(TBRCustomBand)
 public:
  explicit TBRCustomBand(TComponent* owner);
  ~TBRCustomBand() override;

  // ---- published ----
  TBRBandAfterPrintEvent AfterPrint;
  TBRBandBeforePrintEvent BeforePrint;
  bool AlignToBottom = false;
  bool ForceNewColumn = false;
  bool ForceNewPage = false;
  bool ColumnBreak = false;
  bool PageBreak = false;
  QString Desc;
  TZpdBandEditMode BandEditMode = bemBoth;
  bool ZpdResetPageNum = false;
  bool HasChild() const { return GetChildBand() != nullptr; }
  void SetHasChild(bool v);
  TBRCustomBand* LinkBand() const { return linkBand_; }
  void SetLinkBand(TBRCustomBand* v);
  // The stored reference (a band naming its own class).
  TComponent* LinkBandRef() const { return linkBand_; }
  void SetLinkBandRef(TComponent* c) { SetLinkBand(dynamic_cast<TBRCustomBand*>(c)); }
  TBRBandSize* Size() const { return size_.get(); }
  TBRUnitBase* SizeObject() const override { return size_.get(); }
  QString XMLData() const { return xmlData_; }
  virtual void SetXMLData(const QString& v);

  TBRBandType BandType() const { return bandType_; }
  void SetBandType(TBRBandType t);

  // ---- run state ----
  TCustomBandReport* ParentReport() const { return report_; }
  virtual void SetParentReport(TCustomBandReport* r) { report_ = r; }
  TBRCustomController* Controller() const { return controller_; }
  void SetController(TBRCustomController* c) { controller_ = c; }
  double Expanded = 0;
  QRect PrintRect;
  bool Arranging = false;
  bool IsSectionBand = false;
  bool SectionOfGroup = false;
  TBRCustomBand* SectionOwner = nullptr;
  int FirstColumn = 0;
  int ColumnCount = 0;
  int HtmlFirstColumn() const override { return FirstColumn; }
  int HtmlColumnCount() const override { return ColumnCount; }

  // Native height of Size.
  double NativeHeight() const;
  // The printable controls on the band, in their order.
  std::vector<TBRPrintable*> Printables() const;

  virtual QString GetBandTypeName() const { return BandTypeDisplayName(bandType_); }
  virtual QString GetBandComponentName() const { return BandTypeComponentName(bandType_); }
  virtual void BeforePrintBand(bool& print);
  virtual void AfterPrintBand(bool printed);
  virtual void FillBackground(double value);
  virtual bool IsPrintingEmpty() const;
  TBRCustomBand* GetChildBand() const;
  double ChainHeight(bool withLinks) const;
  bool CanExpand(double value) const;
  // A stretching control asks for `value` more; `expansion` is how much of
  // the band's growth it has used. True when the band was already large
  // enough; false when it grew now or could not grow (`expanded` tells).
  bool ExpandBand(double value, double& expansion, bool& expanded);
  double RoomLeft() const;
  void MoveDown();

  // Designer drops: a tool button or a tree view with a selection, while
  // designing, on a band the template designer may fill.
  bool AcceptsDrop(TObject* source) const;

  // IZpdBand
  int CompCount() const override;
  TComponent* Comp(int AIndex) const override;
  QString DefXMLData() const override { return xmlData_; }

  void SetParent(TWinControl* parent) override;
  void SetBounds(int left, int top, int width, int height) override;
  void Notification(TComponent* c, TOperation op) override;
  void Loaded() override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void DestroyingHook() override;
  // Shown in the designer only; true when the chain from `start` through
  // `next` comes back to this band.
  bool RefuseCircular(const TBRCustomBand* start, TBRCustomBand* (*next)(const TBRCustomBand*)) const;
  void RebuildReport();
  // The report lends a child band its parent's type while it prints.
  friend class TCustomBandReport;
  TBRBandType bandType_ = rbTitle;

 private:
  std::unique_ptr<TBRBandSize> size_;
  TCustomBandReport* report_ = nullptr;
  TBRCustomController* controller_ = nullptr;
  TBRCustomBand* linkBand_ = nullptr;
  QString xmlData_;
  int loadedHeight_ = 0;
};

class TBRBand : public TBRCustomBand {
  VIVUR_CLASS(TBRBand)
 public:
  explicit TBRBand(TComponent* owner);
};

class TBRChildBand : public TBRCustomBand {
  VIVUR_CLASS(TBRChildBand)
 public:
  explicit TBRChildBand(TComponent* owner);
  TBRCustomBand* ParentBand() const { return parentBand_; }
  void SetParentBand(TBRCustomBand* v);
  bool IsPrintingEmpty() const override;
  void Notification(TComponent* c, TOperation op) override;

 private:
  TBRCustomBand* parentBand_ = nullptr;
};

class TBRGroup : public TBRCustomBand {
  VIVUR_CLASS(TBRGroup)
 public:
  explicit TBRGroup(TComponent* owner);
  ~TBRGroup() override;

  QString Expression;
  bool ReprintOnNewPage = false;
  TBRCustomBand* FooterBand() const { return footerBand_; }
  void SetFooterBand(TBRCustomBand* v);
  TComponent* Master() const { return master_; }
  void SetMaster(TComponent* v);

  // Run state.
  bool Changed = false;
  bool HasValue = false;
  bool Open = false;
  int HeaderPage = 1;
  bool ResetRowNumber = false;
  QString GroupOrderField;
  bool GroupDescending = false;

  void PrepareGroup();
  // Evaluates; true when the value changed (always at the first record).
  bool Check();
  void Reevaluate();
  void PrintHeader(bool reprint);
  void PrintFooter();
  // At a new column or page: whether the header is to be printed again.
  void CheckReprint();
  void UnprepareGroup();
  const TBREvResult& Value() const { return value_; }

  // IZpdBand
  bool IsGroup() const override { return true; }
  QString GroupExpression() const override { return Expression; }
  IZpdBand* GroupMaster() const override;
  QString OrderFieldName() const override { return GroupOrderField; }
  bool Descending() const override { return GroupDescending; }

  void Notification(TComponent* c, TOperation op) override;
  void SetParentReport(TCustomBandReport* r) override;
  void Loaded() override;

 private:
  std::unique_ptr<TBREvaluator> evaluator_;
  TBREvResult value_;
  TBRCustomBand* footerBand_ = nullptr;
  TComponent* master_ = nullptr;
};

class TBRControllerBand : public TBRCustomBand {
  VIVUR_CLASS(TBRControllerBand)
 public:
  explicit TBRControllerBand(TComponent* owner);
  ~TBRControllerBand() override;
  TComponent* Master() const { return master_; }
  virtual void SetMaster(TComponent* v);
  TBRController* BandController() const { return ownController_; }

  virtual void AddPrintOrder(std::vector<TBRCustomBand*>& order);
  // A band's name as a constant of the report's functions: no band class
  // of this system publishes one.
  virtual void RegisterName() {}
  virtual void UnregisterName() {}
  virtual QString GetNameValue() const { return QString(); }

  void Notification(TComponent* c, TOperation op) override;
  void SetParentReport(TCustomBandReport* r) override;
  void Loaded() override;

 protected:
  virtual TBRController* CreateController();
  TBRController* ownController_ = nullptr;

 private:
  TComponent* master_ = nullptr;
};

class TBRSubDetail;

class TBRSubDetailGroupBands : public TPersistent {
  VIVUR_CLASS(TBRSubDetailGroupBands)
 public:
  explicit TBRSubDetailGroupBands(TBRSubDetail* owner = nullptr) : owner_(owner) {}
  bool HasHeader() const;
  void SetHasHeader(bool v);
  bool HasFooter() const;
  void SetHasFooter(bool v);

 private:
  TBRSubDetail* owner_;
};

class TBRSubDetail : public TBRControllerBand {
  VIVUR_CLASS(TBRSubDetail)
 public:
  explicit TBRSubDetail(TComponent* owner);
  ~TBRSubDetail() override;

  TBRSubDetailGroupBands* Bands() const { return bands_.get(); }
  TDataSet* DataSet() const;
  void SetDataSet(TDataSet* ds);
  TBRCustomBand* HeaderBand() const { return headerBand_; }
  void SetHeaderBand(TBRCustomBand* v);
  TBRCustomBand* FooterBand() const { return footerBand_; }
  void SetFooterBand(TBRCustomBand* v);
  TBROnNeedDataEvent OnNeedData;
  bool PrintBefore() const;
  void SetPrintBefore(bool v);
  bool PrintIfEmpty() const;
  void SetPrintIfEmpty(bool v);
  TReprintHeaderState ReprintHeaderState() const;
  void SetReprintHeaderState(TReprintHeaderState v);
  TComponent* DataSetDef() const { return dataSetDef_; }
  void SetDataSetDef(TComponent* v);
  TZpdProgressOptions ZpdProgressOptions() const;
  void SetZpdProgressOptions(TZpdProgressOptions v);
  QString ZpdGuageLabel() const;
  void SetZpdGuageLabel(const QString& v);
  bool ResetRowNumber = false;
  void SetGaugeIndex(int index);
  void AddNotifyClient(TBRPrintable* control);

  void AddPrintOrder(std::vector<TBRCustomBand*>& order) override;
  void Notification(TComponent* c, TOperation op) override;

  // IZpdBand
  bool IsSubDetail() const override { return true; }
  TDataSetDef* DefDataSetDef() const override;
  void SetDefDataSetDef(TDataSetDef* ADef) override;
  void SetDefDataSet(TDataSet* ADataSet) override { SetDataSet(ADataSet); }

 private:
  std::unique_ptr<TBRSubDetailGroupBands> bands_;
  TBRCustomBand* headerBand_ = nullptr;
  TBRCustomBand* footerBand_ = nullptr;
  TComponent* dataSetDef_ = nullptr;
};
