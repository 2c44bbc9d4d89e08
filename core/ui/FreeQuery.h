// A statement of the shared SQL subset on the free-command provider, read
// through a client dataset: the screens' small look-ups (a key by its code,
// a count, a caption) that need no definition of their own.
//
//   RunFreeQuery(*app->ReqCDS(), "st_Name from _Stocks where st_Key = ?", {key}, [&](TOrvaCDS& ds) {
//     if (!ds.Eof()) name = ds.Fields()[0]->AsString();
//   });
#pragma once

#include <QString>
#include <QVariantList>
#include <functional>

class TOrvaCDS;

// The dataset's parameters P1, P2 ... in order: integers as integers, dates
// and moments as moments (a moment sent as a text compares with the stored
// ones as a text on SQLite, where it never equals them), the rest as texts.
void SetFreeQueryParams(TOrvaCDS& ds, const QVariantList& params);

// The parameters as SetFreeQueryParams sets them; `read` sees the open
// dataset, which is closed again in every case. The dataset keeps its
// application server.
void RunFreeQuery(TOrvaCDS& ds, const QString& sql, const QVariantList& params,
                  const std::function<void(TOrvaCDS&)>& read);
