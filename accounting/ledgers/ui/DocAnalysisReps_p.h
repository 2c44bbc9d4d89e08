// What the analyses by instruments of every master kind share in making
// their frames and templates: the master fields always read, the captions,
// the choice copied from the report they came from, the rights and the run
// that frees a half-made frame.
#pragma once

#include "accounting/ledgers/ui/CFCDocFollow.h"
#include "accounting/ledgers/ui/DocAnalysisFrames.h"
#include "accounting/ledgers/ui/TransMDReps_p.h"
#include "platform/rtl/Literal.h"

class TArtParams;
class TFilterDef;

namespace docanalysis {

// The master fields (`prefix` Key, Code, Name) the lines' link and the
// print's texts read.
void UseMasterFields(TDataSetDef* master, const char* prefix);
// The voucher choice and the lines filter of the report it came from.
void CopyChoice(TBaseTransMDRepParams& p, const TArtParams* art, const TFilterDef* filter);
// The grouped report's caption; a drill-down's names its instrument.
void CaptionTransDoc(TTransDocAnalysisCDSFrame* f, const char* caption);
// The print's progress text is the master's name.
void BindStatus(TBaseTransMDRepPrnTmpl* t, const char* nameField);
// The report's facility and the prints' 248: the refusal message and a
// silent abort; answers `lines`.
TDataSetDef* WithPrintRights(int report, TDataSetDef* lines);
// The same, raising without a message box.
void CheckPrintRights(int report);

template <class Dlg>
Dlg* Captioned(const char* caption) {
  auto* d = Create<Dlg>(nullptr);
  d->SetText(u(caption));
  return d;
}

// Makes the frame after the facility; `setup` and the run free it on failure.
template <class Frame, class Setup>
Frame* OpenReport(int facility, Setup setup, bool askParams, bool floating) {
  transmdreps::app().RequireRight(facility);
  return transmdreps::runFrame(Create<Frame>(), setup, askParams, floating);
}

// The master of a follow-up, its choices, its dialog and window; nothing
// without a definition.
template <class Frame, class SetMaster>
Frame* OpenFollow(int facility, const TCFCDocFollow* follow, SetMaster setMaster) {
  if (!follow)
    return nullptr;
  return OpenReport<Frame>(
      facility,
      [&](Frame* f) {
        TDocAnalysisParams& p = f->DocParams();
        p.ApplyDocFollow(*follow);
        p.MasterParams().MstKey = -1;
        if (follow->MasterKey > 0)
          setMaster(f, follow->MasterKey);
      },
      follow->ShowDlg, follow->ShowFloat);
}

}  // namespace docanalysis
