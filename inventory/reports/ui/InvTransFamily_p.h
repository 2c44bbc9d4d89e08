// What the families of the inventory transaction reports (goods, centre,
// ...) share in their screens and openers: the rows' shape of a kind, the
// parameters a new frame starts with, the run that frees its frame when it
// fails, the opener without the dialog and the modal one, and the
// transaction parameters a voucher editor's hook hands on. A family's
// frame class gives the static tables DataDefOfKind, DetailOfKind,
// TreeImageOfKind and FormIndexOfKind.
#pragma once

#include "accounting/vouchers/ui/ModuleArtHooks.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/reports/ui/InvTransMDRepCDSFrame.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/FilterDef.h"
#include "ui/main/DefKinds.h"

#include <initializer_list>
#include <memory>

namespace InvTransFamily {

inline TAccCltApp& App() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the inventory transaction reports need the application object"));
  return *a;
}

// 0 lines, 1 summed rows, 2 the date ledger.
inline int Shape(int aggKind) { return aggKind == 0 ? 0 : aggKind == 4 ? 2 : 1; }

// The parameters of a new frame of the family at a kind.
template <class Frame, class Params>
std::unique_ptr<Params> NewParams(int aggKind) {
  auto p = std::make_unique<Params>();
  p->SetFormIndex(Frame::FormIndexOfKind(aggKind));
  if (TAccCltApp* a = AccCltApp())
    p->ZfdNum = a->GetSettings()->GetFormDefNum(p->FormIndex);
  p->DataDef = Frame::DataDefOfKind(aggKind);
  p->DetailDSD = Frame::DetailOfKind(aggKind);
  p->ImageIndex = Frame::TreeImageOfKind(aggKind);
  p->TransParams.AggKind = aggKind;
  return p;
}

// A new frame set up and run; freed when the run fails.
template <class Frame, class Setup>
Frame* Run(Setup setup, bool askParams, bool floating) {
  auto* f = Create<Frame>();
  try {
    setup(f);
    f->RunReport(askParams, floating);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

// Without the dialog: the master (setMaster raises for an unknown one),
// the kind, the line to stand on; the filter and the transaction
// parameters, when given, are copied.
template <class Frame, class SetMaster>
Frame* Open(int facility, int aggKind, SetMaster setMaster, int lineKey, bool prePeriod, bool floating,
            const TFilterDef* filter, const TInvAggedTransParams* trans) {
  App().RequireRight(facility);
  Frame* f = Run<Frame>(
      [&](Frame* frame) {
        frame->SetMode(aggKind);
        setMaster(frame);
        TInvTransMDRepParams& p = frame->GetParams();
        if (trans) {
          p.TransParams.Assign(*trans);
          p.TransParams.PrePeriod = prePeriod;
        }
        p.TransParams.AggKind = aggKind;
        if (filter)
          p.LinesFilter->Assign(filter);
      },
      false, floating);
  if (lineKey > 0)
    if (TOrvaCDS* rows = f->RowsCDS(); rows && rows->Active() && rows->FindField(QStringLiteral("tr_Key")))
      rows->Locate(QStringLiteral("tr_Key"), lineKey);
  return f;
}

// Modal, without the dialog.
template <class Frame, class SetMaster>
void ShowModal(int facility, int aggKind, SetMaster setMaster) {
  App().RequireRight(facility);
  auto* f = Create<Frame>();
  struct Free {
    Frame* f;
    ~Free() { f->Free(); }
  } guard{f};
  f->SetMode(aggKind);
  setMaster(f);
  f->GetParams().TransParams.AggKind = aggKind;
  if (f->PrepareReport(false))
    f->ShowModalFrame();
}

// What a voucher editor's or a list's hook opens the report with: the
// family's defaults with the caller's department choice and year.
template <class Params>
void FromEditor(const TInvTransRepParams& from, TInvAggedTransParams& trans) {
  Params defaults;
  trans.Assign(defaults.TransParams);
  trans.AllDepts = from.AllDepts;
  trans.Dept = from.Dept;
  // No year start: the editor's lines span the years.
  trans.SingleFY = from.FYStart > 0;
  if (trans.SingleFY)
    trans.FYDate = from.FYStart;
}

// The family's screen kinds for the form designer and the settings: each
// kind with the aggregation kind whose definitions it shows.
struct TFormKind {
  int kind, aggKind;
};
template <class Frame>
void RegisterFormKinds(std::initializer_list<TFormKind> kinds) {
  for (const TFormKind& k : kinds) {
    TDefKindRow row;
    const int aggKind = k.aggKind;
    row.DataDef = [aggKind] { return Frame::DataDefOfKind(aggKind); };
    row.FrameClass.Class = &Frame::StaticClassInfo();
    row.FrameClass.Construct = [aggKind]() -> TBaseCDSFrame* { return new Frame(aggKind); };
    row.HasDetail = true;
    TDefKindHandlers::Register(TDefDispatcher::FormDefs, k.kind, std::move(row));
  }
}

}  // namespace InvTransFamily
