#include "inventory/stocktaking/ui/InvCntArtErrorCalcer.h"

#include "core/XMLUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Forms.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/WaitForm.h"

namespace {

QString iecU8(const char* s) { return QString::fromUtf8(s); }

TField* iecField(TDataSet* ds, const char* name) {
  TField* f = ds->FindField(QString::fromLatin1(name));
  if (!f)
    throw Exception(QStringLiteral("Sys Error: the stock-taking lines lack the field %1.").arg(name));
  return f;
}

}  // namespace

QString TInvCntArtErrorCalcer::Error4Text(int batchCode, const QString& refSeriesNum) {
  if (batchCode != 0 && !refSeriesNum.isEmpty())
    return Format(iecU8(SInvCntError4BatchRef), {batchCode, refSeriesNum});
  if (batchCode != 0)
    return Format(iecU8(SInvCntError4Batch), {batchCode});
  if (!refSeriesNum.isEmpty())
    return Format(iecU8(SInvCntError4Ref), {refSeriesNum});
  return iecU8(SInvCntError4);
}

TMatErrorInf& TInvCntArtErrorCalcer::matOf(int matKey) {
  for (auto& m : items_)
    if (m->MatKey == matKey)
      return *m;
  items_.push_back(std::make_unique<TMatErrorInf>());
  items_.back()->MatKey = matKey;
  return *items_.back();
}

const TMatErrorInf* TInvCntArtErrorCalcer::FindMat(int matKey) const {
  for (const auto& m : items_)
    if (m->MatKey == matKey)
      return m.get();
  return nullptr;
}

void TInvCntArtErrorCalcer::LoadErrors(const TDOMNode& reply) {
  for (TDOMNode e = reply.firstChild(); !e.isNull(); e = e.nextSibling()) {
    if (e.nodeName() != QLatin1String("InvCntError"))
      continue;
    TMatErrorInf& m = matOf(GetXMLAttrInt(e, QStringLiteral("MatKey")));
    const int no = GetXMLAttrInt(e, QStringLiteral("ErrorNo"));
    if (no < 1 || no > 5)
      throw Exception(QStringLiteral("Sys Error: an unknown stock-taking error %1").arg(no));
    if (no == 4) {
      const QString text =
          Error4Text(HasXMLAttr(e, QStringLiteral("BatchCode")) ? GetXMLAttrInt(e, QStringLiteral("BatchCode")) : 0,
                     GetXMLAttrStr(e, QStringLiteral("PriceRefSeriesNum")));
      m.MatErrorText += (m.MatErrorText.isEmpty() ? QString() : QStringLiteral("\r")) + text;
    }
    const QString line = QString::number(
        HasXMLAttr(e, QStringLiteral("CntTransKey")) ? GetXMLAttrInt(e, QStringLiteral("CntTransKey")) : 0);
    m.LineErrors[line] |= 1 << (no - 1);
  }
}

QString TInvCntArtErrorCalcer::GetErrorMatKeys() const {
  QStringList keys;
  for (const auto& m : items_)
    keys << QString::number(m->MatKey);
  return keys.join(QStringLiteral(", "));
}

void TInvCntArtErrorCalcer::ProcessRecord() {
  const int mat = mat_->AsInteger();
  const TMatErrorInf* m = FindMat(mat);
  if (!m)
    throw Exception(QStringLiteral("TInvCntArtErrorCalcer.ProcessRecord: Mat is missing."));
  QString text;
  // The goods-level text stands on the first line of each goods item.
  if (mat != prevMat_) {
    text = m->MatErrorText;
    prevMat_ = mat;
  }
  const int bits = m->LineErrors.value(QString::number(key_->AsInteger()));
  if (bits) {
    QStringList texts;
    for (auto [no, t] : {std::pair{1, SInvCntError1}, {2, SInvCntError2}, {3, SInvCntError3}, {5, SInvCntError5}})
      if (bits & (1 << (no - 1)))
        texts << iecU8(t);
    if (!texts.isEmpty()) {
      if (!text.isEmpty())
        text += QStringLiteral("\r");
      text += texts.join(QStringLiteral("\r"));
    }
  }
  lines_->Edit();
  desc_->SetAsString(text);
  lines_->Post();
}

bool TInvCntArtErrorCalcer::FillErrorDescs(TDataSet* lines) {
  if (!lines || lines->IsEmpty())
    return true;
  lines_ = lines;
  key_ = iecField(lines, "ictr_Key");
  mat_ = iecField(lines, "ictr_MatKey");
  desc_ = iecField(lines, "ictr_ErrorDesc");
  prevMat_ = 0;
  auto* cds = dynamic_cast<TClientDataSet*>(lines);
  const bool logged = cds && cds->LogChanges();
  if (cds)
    cds->SetLogChanges(false);
  lines->DisableControls();
  const bool wasReadOnly = desc_->ReadOnly;
  TWaitForm* wait = nullptr;
  struct Back {
    TInvCntArtErrorCalcer* c;
    TDataSet* lines;
    TClientDataSet* cds;
    bool logged, readOnly;
    TWaitForm*& wait;
    ~Back() {
      if (cds)
        cds->SetLogChanges(logged);
      lines->EnableControls();
      if (wait)
        wait->Free();
      c->desc_->ReadOnly = readOnly;
    }
  } back{this, lines, cds, logged, wasReadOnly, wait};
  const int total = lines->RecordCount();
  wait = ShowStoppableProgressForm(nullptr);
  wait->lbl_Mes1->SetCaption(Format(iecU8(SInvCntFillingErrors), {total}));
  desc_->ReadOnly = false;
  bool stopped = false;
  int done = 0;
  for (lines->First(); !lines->Eof(); lines->Next()) {
    ProcessRecord();
    // The 1st, 6th, 11th ... line updates the progress.
    if (done++ % 5 == 0) {
      wait->SetProgress(total, done);
      ProcessMessages();
      if (wait->Cancelled()) {
        stopped = true;
        break;
      }
    }
  }
  lines->First();
  return !stopped;
}
