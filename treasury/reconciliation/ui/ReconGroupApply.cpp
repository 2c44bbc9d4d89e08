#include "treasury/reconciliation/ui/ReconGroupApply.h"

#include "client/ui/AccCltApp.h"
#include "core/DynamicDSP.h"
#include "core/XMLUtils.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/AppServer.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"
#include "treasury/reconciliation/ReconServer.h"

#include <QString>
#include <memory>

namespace {

// What one dataset's apply would have sent.
struct TCapturedApply {
  QString Provider;
  QByteArray Delta;
  QString OwnerData;
};

// Not an Exception: nothing on the way back to the capture translates or
// reports it.
struct TApplyCaptured {};

// Stands in for a dataset's server during a group. Capturing, it keeps the
// apply and stops it before anything is sent (the change log stays);
// replaying, it answers the same apply with what the group's request
// brought back, so that the dataset merges its rows the usual way.
class TGroupRoad : public IAppServer {
 public:
  TCapturedApply Captured;
  bool Replaying = false;
  QByteArray Result;
  QString Answer;

  QByteArray AS_ApplyUpdates(const QString& ProviderName, const QByteArray& Delta, int, int& ErrorCount,
                             QString& OwnerData) override {
    if (!Replaying) {
      Captured = {ProviderName, Delta, OwnerData};
      throw TApplyCaptured{};
    }
    if (Delta != Captured.Delta)
      throw Exception(QStringLiteral("Sys Error: a list changed while its group was stored"));
    ErrorCount = 0;
    OwnerData = Answer;
    return Result;
  }
  QByteArray AS_GetRecords(const QString&, int, int&, int, const QString&, QByteArray&, QString&) override {
    throw Exception(QStringLiteral("Sys Error: a list reads while its group is stored"));
  }
  QVariant AS_DataRequest(const QString&, const QVariant&) override {
    throw Exception(QStringLiteral("Sys Error: a list asks while its group is stored"));
  }
  QByteArray AS_RowRequest(const QString&, const QByteArray&, int, QString&) override {
    throw Exception(QStringLiteral("Sys Error: a list asks while its group is stored"));
  }
};

// The dataset's server is the road for the length of a scope.
struct TRoadSwap {
  TOrvaCDS* ds;
  IAppServer* kept;
  TRoadSwap(TOrvaCDS* d, IAppServer* road) : ds(d), kept(d->AppServer) { d->AppServer = road; }
  ~TRoadSwap() { ds->AppServer = kept; }
};

TAccCltApp& groupApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the clearing needs the application object"));
  return *a;
}

}  // namespace

TReconGroupApply::TReconGroupApply(std::vector<TOrvaCDS*> dataSets) : dataSets_(std::move(dataSets)) {
  for (TOrvaCDS* ds : dataSets_) {
    autoApply_.push_back(ds->AutoApply);
    ds->AutoApply = false;
  }
}

TReconGroupApply::~TReconGroupApply() {
  if (!done_) {
    try {
      undo();
    } catch (...) {
      // A list that cannot roll back keeps what it holds; the error that
      // ended the group is the one the caller sees.
    }
  }
  for (size_t i = 0; i < dataSets_.size(); ++i)
    dataSets_[i]->AutoApply = autoApply_[i];
}

void TReconGroupApply::undo() {
  for (TOrvaCDS* ds : dataSets_) {
    if (!ds->Active())
      continue;
    if (ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert)
      ds->Cancel();
    if (ds->ChangeCount() > 0)
      ds->CancelUpdates();
  }
}

void TReconGroupApply::Commit() {
  try {
    std::vector<TOrvaCDS*> changed;
    std::vector<std::unique_ptr<TGroupRoad>> roads;
    for (TOrvaCDS* ds : dataSets_) {
      ds->CheckBrowseMode();
      if (ds->ChangeCount() == 0)
        continue;
      auto road = std::make_unique<TGroupRoad>();
      {
        TRoadSwap swap(ds, road.get());
        try {
          ds->ApplyUpdates(0);
        } catch (const TApplyCaptured&) {
        }
      }
      // Changes that cancel out are merged without a call.
      if (road->Captured.Delta.isEmpty())
        continue;
      changed.push_back(ds);
      roads.push_back(std::move(road));
    }
    if (!changed.empty()) {
      TAccCltApp& app = groupApp();
      auto req = app.CreateRequestDoc();
      TDOMNode root = req->documentElement();
      for (const auto& road : roads) {
        if (road->Captured.Provider.compare(QLatin1String(TheDSPName), Qt::CaseInsensitive) != 0)
          throw Exception(QStringLiteral("Sys Error: a list of the clearing is not a definition's"));
        TDOMNode e = req->createElement(QString::fromLatin1(ReconGroupApplyElement));
        e.setAttribute(QString::fromLatin1(ReconGroupDeltaAttr), QString::fromLatin1(road->Captured.Delta.toBase64()));
        e.setAttribute(QString::fromLatin1(ReconGroupOwnerDataAttr), EscapeXMLText(road->Captured.OwnerData));
        root.appendChild(e);
      }
      app.SendRequest(ReconGroupApplyReqNo, *req);
      const TDOMNodeList answers = req->documentElement().selectNodes(QString::fromLatin1(ReconGroupApplyElement));
      if (answers.size() != roads.size())
        throw Exception(QStringLiteral("Sys Error: the clearing's answer names %1 lists of %2")
                            .arg(answers.size())
                            .arg(roads.size()));
      // Stored: each list takes its answer as its own apply would have.
      for (size_t i = 0; i < changed.size(); ++i) {
        TGroupRoad& road = *roads[i];
        road.Replaying = true;
        road.Result =
            QByteArray::fromBase64(GetXMLAttrRawStr(answers[i], QString::fromLatin1(ReconGroupResultAttr)).toLatin1());
        road.Answer = GetXMLAttrStr(answers[i], QString::fromLatin1(ReconGroupOwnerDataAttr));
        TRoadSwap swap(changed[i], &road);
        changed[i]->ApplyUpdates(0);
      }
    }
  } catch (...) {
    undo();
    done_ = true;
    throw;
  }
  done_ = true;
}
