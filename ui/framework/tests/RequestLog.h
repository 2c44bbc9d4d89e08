// Every call the client sends to its server while a TRequestLog lives, one
// line each in order: the call, the provider and what names the request (a
// numbered request's number, a definition's or a statement's first words).
// It stands between the application's broker and the broker's road, in
// process or over HTTP, and puts the road back when it goes.
//
//   TRequestLog log(*app->DCOMConn());
//   frame->PrepareReport(false);
//   EXPECT_EQ(log.Calls.size(), 3u) << log.Text();
#pragma once

#include "platform/data/ConnectionBroker.h"

#include <QRegularExpression>
#include <QStringList>

class TRequestLog : public TRemoteConnection, public IAppServer {
 public:
  explicit TRequestLog(TConnectionBroker& broker)
      : TRemoteConnection(QStringLiteral("RequestLog")), broker_(broker), road_(broker.Connection()) {
    broker_.SetConnection(this);
  }
  ~TRequestLog() override { broker_.SetConnection(road_); }

  QStringList Calls;
  QString Text() const { return Calls.join(QLatin1Char('\n')).prepend(QLatin1Char('\n')); }
  // The calls that send the very request of an earlier one, by their lines.
  QStringList Repeated() const {
    QStringList twice;
    for (int i = 0; i < sent_.size(); ++i)
      if (sent_.indexOf(sent_[i]) < i && !twice.contains(Calls[i]))
        twice << Calls[i];
    return twice;
  }

  bool Connected() const override { return road_->Connected(); }
  void Open() override { road_->Open(); }
  void Close() override { road_->Close(); }
  IAppServer& AppServer() override { return *this; }

  QByteArray AS_GetRecords(const QString& ProviderName, int Count, int& RecsOut, int Options,
                           const QString& CommandText, QByteArray& Params, QString& OwnerData) override {
    log("GetRecords", ProviderName, CommandText.isEmpty() ? OwnerData : CommandText,
        OwnerData + QString::fromLatin1(Params.toHex()));
    return road().AS_GetRecords(ProviderName, Count, RecsOut, Options, CommandText, Params, OwnerData);
  }
  QByteArray AS_ApplyUpdates(const QString& ProviderName, const QByteArray& Delta, int MaxErrors, int& ErrorCount,
                             QString& OwnerData) override {
    log("ApplyUpdates", ProviderName, OwnerData, QString::fromLatin1(Delta.toHex()));
    return road().AS_ApplyUpdates(ProviderName, Delta, MaxErrors, ErrorCount, OwnerData);
  }
  QVariant AS_DataRequest(const QString& ProviderName, const QVariant& Data) override {
    log("DataRequest", ProviderName, Data.toString(), QString());
    return road().AS_DataRequest(ProviderName, Data);
  }
  QByteArray AS_RowRequest(const QString& ProviderName, const QByteArray& Row, int RequestType,
                           QString& OwnerData) override {
    log("RowRequest", ProviderName, OwnerData, QString::fromLatin1(Row.toHex()));
    return road().AS_RowRequest(ProviderName, Row, RequestType, OwnerData);
  }
  QByteArray AS_GetParams(const QString& ProviderName, QString& OwnerData) override {
    log("GetParams", ProviderName, OwnerData, QString());
    return road().AS_GetParams(ProviderName, OwnerData);
  }
  void AS_Execute(const QString& ProviderName, const QString& CommandText, QByteArray& Params,
                  QString& OwnerData) override {
    log("Execute", ProviderName, CommandText, OwnerData + QString::fromLatin1(Params.toHex()));
    road().AS_Execute(ProviderName, CommandText, Params, OwnerData);
  }
  QStringList AS_GetProviderNames() override {
    log("GetProviderNames", QString(), QString(), QString());
    return road().AS_GetProviderNames();
  }

 private:
  IAppServer& road() {
    if (!road_->Connected())
      road_->Open();
    return road_->AppServer();
  }
  // A numbered request by its number; anything else by its first words.
  // `rest`: what else the call sends, to tell two calls apart.
  void log(const char* call, const QString& provider, const QString& what, const QString& rest) {
    static const QRegularExpression reqNo(QStringLiteral("ReqNo=[\"'](-?\\d+)[\"']"));
    const QRegularExpressionMatch m = reqNo.match(what);
    const QString name = m.hasMatch() ? QStringLiteral("request ") + m.captured(1) : what.simplified().left(60);
    Calls << QStringLiteral("%1 %2: %3").arg(QLatin1String(call), provider, name);
    sent_ << QStringLiteral("%1 %2 %3 %4").arg(QLatin1String(call), provider, what, rest);
  }

  TConnectionBroker& broker_;
  TRemoteConnection* road_;
  QStringList sent_;
};
