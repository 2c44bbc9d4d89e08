// What the reports whose lines are the members of one account set or detail
// set share (the set balances and the set analyses): the toolbar with the
// set-stepping hints and the chart button, the drill-down menu of a member
// (its detailed operations, date ledger, ledger and breakdowns) on the
// view button, the member key of the current line, the fields the master
// and the lines always use, and the print template's copy of the
// parameters. The set transactions' print template stands on the print
// base here too (the rights, the set's name as the progress text); their
// screen is the detailed operations' own, with no member rows. The
// dialogs' pages and their exchange with the parameters are in
// SetMemberDlgs_p.h.
#pragma once

#include "accounting/ledgers/ui/BaseTransMDRep.h"

#include <functional>

class TArtParams;
class TFilterDef;
class TMenuItem;
class TPopupMenu;
class TToolButton;

// What differs between the reports in the frame's set-up.
struct TSetMemberFrameTexts {
  const char* AccCaption;
  const char* DetCaption;
  const char* ChartHint;
  const char* DetViewHint;  // the account twin's hint is the same for all
  const char* AccKeyField;
  const char* DetKeyField;
  bool ShortCuts;  // the drill-down items carry their shortcuts
};

class TSetMemberCDSFrame : public TBaseTransMDRepCDSFrame {
  VIVUR_CLASS(TSetMemberCDSFrame)
 public:
  TSetMemberCDSFrame(std::unique_ptr<TBaseTransMDRepParams> params, bool detail, const TSetMemberFrameTexts& texts);
  const bool Detail;

  TToolButton* btn_Chart = nullptr;
  TPopupMenu* menu_Display = nullptr;
  // The account twin's items, then the detail twin's; a twin has its own.
  TMenuItem *mi_AccTrans = nullptr, *mi_AccDateLedger = nullptr, *mi_AccLedger = nullptr, *mi_AccDet_1 = nullptr,
            *mi_AccTransDet_1 = nullptr;
  TMenuItem *mi_DetTrans = nullptr, *mi_DetDateLedger = nullptr, *mi_DetLedger = nullptr, *mi_DetAcc = nullptr,
            *mi_DetTransAcc = nullptr;

  // The page hints, the chart button, the drill-down menu and, outside the
  // designer, the caption and the items' rights; a breakdown without an
  // opener stays disabled.
  void DoCreate() override;
  // The set's key and name and the member's key, then the inherited step.
  void ApplyParams() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  int GetCurrentAccKey() override;
  int GetCurrentDetKey() override;

  // The current member's key, 0 without one.
  int CurrentMemberKey();
  // A drill-down item: its report for the current member above 0.
  void mi_DrillClick(TObject* Sender);
  virtual void btn_ChartClick(TObject* Sender) {}

 protected:
  // A breakdown item ("mi_AccDet_1", "mi_AccTransDet_1", "mi_DetAcc",
  // "mi_DetTransAcc") has an opener (SetSetMemberBreakdown); it opens for
  // the member.
  virtual bool HasBreakdown(const QString& item) const;
  virtual void OpenBreakdown(const QString& item, int key, const TArtParams* artParams, const TFilterDef* filter);

 private:
  TSetMemberFrameTexts texts_;
};

// A breakdown opened from a member row, by its menu item's name
// ("mi_AccDet_1", "mi_AccTransDet_1", "mi_DetAcc", "mi_DetTransAcc"): the
// member's key, the voucher choice, the lines filter and the display flag.
// The breakdown reports register theirs; items without an opener stay
// disabled. Registering an empty opener removes it.
using TSetMemberBreakdown =
    std::function<void(int key, const TArtParams* artParams, const TFilterDef* filter, bool floating)>;
void SetSetMemberBreakdown(const QString& item, TSetMemberBreakdown opener);

// What a set report's print template is: its form kinds, the facilities of
// the report and of its print, its lines and data definitions.
struct TSetMemberPrnKind {
  int AccKind, DetKind;
  int AccRight, DetRight, PrintRight;
  TDataSetDef* (*Lines)(bool detail);
  TDataDef* (*DataDef)(bool detail);
};

class TSetMemberPrnTmpl : public TBaseTransMDRepPrnTmpl {
  VIVUR_CLASS(TSetMemberPrnTmpl)
 public:
  // Needs the report's facility and the print's (the refusal message and a
  // silent abort). The report makes its parameters.
  TSetMemberPrnTmpl(TComponent* owner, bool detail, const TSetMemberPrnKind& kind);
  // The design only: the lines band bound to the lines definition.
  TSetMemberPrnTmpl(TComponent* owner, bool detail, const TSetMemberPrnKind& kind, TDataDef* dataDef);
  using TBaseTransMDRepPrnTmpl::CreateParams;
  void CreateParams(TDataDef* dataDef) override;
  const bool Detail;

 protected:
  // The set's name is the status text while printing.
  void BindDataDef(TDataDef* dataDef) override;

 private:
  const TSetMemberPrnKind& kind_;
};
