/*
 * Shows the check marks of one kind in a floating grid where rows can be edited but not added or
 * removed. ShowCheckMarks checks access, loads the names, creates the frame and opens its data
 * before floating it. Each applied edit is passed on to the application object's names.
 */
#include "ui/framework/CheckMarksCDSFrame.h"

#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/FrameworkForms.h"
#include "ui/framework/ParentForm.h"

VIVUR_DEFINE_CLASS(TCheckMarksCDSFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TCheckMarksCDSFrame>& b) {
  b.MemberField("dbg_CheckMarks", &TCheckMarksCDSFrame::dbg_CheckMarks);
})

namespace {

// Throws instead of returning null, so callers can use the result unchecked.
TOrvaCltApp& app() {
  TOrvaCltApp* a = OrvaCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

}  // namespace

TCheckMarksCDSFrame::TCheckMarksCDSFrame(TParentForm* mainForm, int kind, const QString& caption)
    : TMasterCDSFrame(mainForm, app().dd_CheckMarks, app().DCOMConn(), nullptr, -1, mainForm,
                      mainForm ? mainForm->MainFrame : nullptr, 3, -1, -1, -1, nullptr, true, false),
      Kind(kind),
      caption_(caption) {
  // Limits the data to this kind; it must be set before OpenData.
  DynCDS->SetWhereStr(FormatV(QString::fromLatin1(SCheckMarksKindWhere), kind));
  DynCDS->OnAfterAutoApply = [this](TOrvaCDS* s, bool afterDelete) { DynCDSAfterAutoApply(s, afterDelete); };
}

QStringList TCheckMarksCDSFrame::DfmResources() const {
  return TMasterCDSFrame::DfmResources() << FrameworkFormText("TCheckMarksCDSFrame");
}

// Sets up the floating form in advance; Float() is called later, from ShowCheckMarks.
void TCheckMarksCDSFrame::AfterConstruction() {
  TMasterCDSFrame::AfterConstruction();
  SetCaption(caption_);
  FloatFormSpec->PosInfSet = true;
  FloatFormSpec->Position = poMainFormCenter;
  FloatFormSpec->Width = 410;
  FloatFormSpec->Height = 360;
  FloatFormSpec->BorderStyle = bsDialog;
}

void TCheckMarksCDSFrame::DoCreate() {
  // The grid is bound before the base step looks it up.
  DynCDS->RegisterFrame(this);
  TMasterCDSFrame::DoCreate();
}

// Abort raises EAbort, which cancels the insert without a message.
void TCheckMarksCDSFrame::DynCDSBeforeInsert(TDataSet*) { Abort(); }

void TCheckMarksCDSFrame::DynCDSBeforeDelete(TDataSet*) { Abort(); }

// Keeps the application's name for this mark in step with the saved row. The delete flag is
// ignored, as deletes are aborted above.
void TCheckMarksCDSFrame::DynCDSAfterAutoApply(TOrvaCDS* Sender, bool) {
  app().SetCheckMarkName(Kind, Sender->GetFieldInt(QStringLiteral("cm_Num")),
                         Sender->GetFieldStr(QStringLiteral("cm_Name")));
}

TCheckMarksCDSFrame* ShowCheckMarks(TParentForm* mainForm, const TCheckMarksFrameFactory& frameClass, int kind,
                                    int ddId, const QString& caption) {
  TOrvaCltApp& a = app();
  try {
    a.CheckFascForCheckMark(kind);
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& e) {
    ShowException(e);
    // The message has been shown, so the caller gets only the silent exception and creates no
    // frame.
    Abort();
  }
  a.LoadCheckMarkNames();
  TCheckMarksCDSFrame* frame = frameClass(mainForm, kind, caption);
  // Until Float succeeds the frame is freed here on any failure; afterwards it is returned to the
  // caller.
  try {
    frame->DynCDS->SetDDId(ddId);
    frame->OpenData();
    frame->Float();
  } catch (...) {
    frame->Free();
    throw;
  }
  return frame;
}

// Uses the plain frame class; callers with a derived frame pass their own factory to the other
// overload.
TCheckMarksCDSFrame* ShowCheckMarks(TParentForm* mainForm, int kind, int ddId, const QString& caption) {
  return ShowCheckMarks(
      mainForm,
      [](TParentForm* f, int k, const QString& c) { return Create<TCheckMarksCDSFrame>(f, k, c); }, kind, ddId,
      caption);
}
