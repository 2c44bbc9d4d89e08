// The stored form definition of a dataset frame: the row of `_FormDef` the
// frame's number names, read once in the creation step before the first
// fetch. Its form part gives the screen its look; each area part is a
// designable frame placed at a fixed area and bound to the frame's data.
#include "controls/ZfdContainers.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/BaseCDSFrame.h"

namespace {

// Area parts and their columns, in the order of TDfmPart.
constexpr const char* kDfmColumns[] = {"fd_FormDfm", "fd_MstHdrDfm", "fd_DetHdrDfm",
                                       "fd_DetDfm",  "fd_DetFtrDfm", "fd_MstFtrDfm"};

QString columnText(TOrvaCDS* ds, const QString& column) {
  if (!ds || !ds->Active() || ds->IsEmpty())
    return QString();
  TField* f = ds->FindField(column);
  return f ? f->AsString() : QString();
}

}  // namespace

void TBaseCDSFrame::GetDfmFieldName(int part, QString& name) {
  name = part >= 0 && part < int(std::size(kDfmColumns)) ? QString::fromLatin1(kDfmColumns[part]) : QString();
}

void TBaseCDSFrame::AdvanceDfmPos(int& pos, int height, TAlign align) {
  if (align == alTop)
    pos += height + 1;
  else if (align == alBottom)
    pos -= height + 1;
}

void TBaseCDSFrame::LoadFrameDfm() {
  if (SkipFormDef || !ZfdCDS)
    return;
  TDynamicCDS* frameCDS = GetFrameCDS();
  if (!frameCDS)
    throw Exception(QString::fromLatin1(SFrameCDSNotAssigned));
  if (frameCDS->Active())
    throw Exception(QString::fromLatin1(SFrameCDSActiveInDesign));
  FormDefLoaded = true;
  // The definition dataset is shared by every screen: whatever happens it
  // is closed again (a design instance reads the dialog's own row).
  struct Closer {
    TOrvaCDS* ds;
    bool active;
    ~Closer() {
      if (active)
        ds->Close();
    }
  } closer{ZfdCDS, !DesignInstance};
  if (!DesignInstance) {
    BeforeLoadFrameDfm();
    ZfdCDS->Close();
    const int num = ZfdNum();
    ZfdCDS->Params().ParamByName(QStringLiteral("ANum")).Value = num > 0 ? num : -1;
    ZfdCDS->Params().ParamByName(QStringLiteral("AOrvaId")).Value = num > 0 ? -1 : -num;
    ZfdCDS->Open();
  }
  ApplyFormDfm();
  int pos = tb_Master->Top() - 1;
  CreateMstHdrDfmFrame(pos);
  CreateDetHdrDfmFrame(pos);
  CreateDetDfmFrame();
  pos = ClientHeight();
  CreateMstFtrDfmFrame(pos);
  CreateDetFtrDfmFrame(pos);
}

TZfdFrame* TBaseCDSFrame::CreateMstHdrDfmFrame(int& pos) {
  TZfdFrame* part = CreateDfmFrame(dpMstHdr, alTop, pos);
  // The tool bar stays below its header, with a header or without.
  tb_Master->SetTop(pos);
  tb_Master->SetAlign(alTop);
  AdvanceDfmPos(pos, tb_Master->Height(), alTop);
  return part;
}

TZfdFrame* TBaseCDSFrame::CreateDetHdrDfmFrame(int& pos) {
  TZfdFrame* part = CreateDfmFrame(dpDetHdr, alTop, pos);
  tb_Detail->SetTop(pos);
  tb_Detail->SetAlign(alTop);
  AdvanceDfmPos(pos, tb_Detail->Height(), alTop);
  return part;
}

TZfdFrame* TBaseCDSFrame::CreateDetDfmFrame() {
  int pos = 0;
  return CreateDfmFrame(dpDet, alClient, pos);
}

TZfdFrame* TBaseCDSFrame::CreateDetFtrDfmFrame(int& pos) { return CreateDfmFrame(dpDetFtr, alBottom, pos); }

TZfdFrame* TBaseCDSFrame::CreateMstFtrDfmFrame(int& pos) { return CreateDfmFrame(dpMstFtr, alBottom, pos); }

TZfdFrame* TBaseCDSFrame::CreateDfmFrame(int part, TAlign align, int& pos) {
  QString column;
  GetDfmFieldName(part, column);
  if (column.isEmpty() || !ZfdCDS)
    return nullptr;
  const QString text = columnText(ZfdCDS, column);
  if (text.trimmed().isEmpty())
    return nullptr;
  auto* frame = Create<TZfdFrame>(this);
  try {
    ReadFormDefText(text, frame, FindComponentInstance);
    if (part == dpDet)
      SetFocusControl(frame->ZfdActiveControl());
    if (align == alTop) {
      frame->SetTop(pos);
      AdvanceDfmPos(pos, frame->Height(), align);
    } else if (align == alBottom) {
      AdvanceDfmPos(pos, frame->Height(), align);
      frame->SetTop(pos);
    }
    frame->SetAlign(align);
    frame->SetParent(GetDfmParent());
    frame->SetVisible(true);
    DfmFrameCreated(part, frame);
    if (!DesignInstance)
      if (TDynamicCDS* frameCDS = GetFrameCDS())
        frameCDS->RegisterFrame(frame);
  } catch (...) {
    frame->Free();
    throw;
  }
  return frame;
}

void TBaseCDSFrame::ApplyFormDfm() {
  if (!ZfdCDS)
    return;
  const QString text = columnText(ZfdCDS, QString::fromLatin1(kDfmColumns[dpForm]));
  if (text.trimmed().isEmpty())
    return;
  auto* form = new TZfdForm(nullptr);
  struct Freer {
    TZfdForm* f;
    ~Freer() { f->Free(); }
  } freer{form};
  form->SetDesigning(true);
  form->AfterConstruction();
  ReadFormDefText(text, form, FindComponentInstance);
  AssignFormLook(form);
  FormDfmApplied(form);
}
