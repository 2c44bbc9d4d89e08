// Which numbered requests only read: the one table that decides the
// transaction of a data-request call (TServerModule::DataRequestAccess),
// with the numbers the modules name as reading (server/ModuleSeam.h). A
// request listed here runs in a read transaction, which waits for no writer
// and refuses any write; every other request may write and runs in a write
// transaction. A request that keeps its state only in the server's memory
// (sessions, edit locks, reminder notices) reads as far as the database is
// concerned.
#pragma once

#include "platform/data/ServerModule.h"

#include <QVariant>

class TDOMNode;

// The access of one request number.
TCallAccess NumberedRequestAccess(int reqNo);
// The access of a data request's text (the request's XML), read from the
// root's start tag without parsing the rest; a text that is not a request
// writes, as an unknown number does.
TCallAccess NumberedRequestAccess(const QVariant& data);
// The request number of a data request's text, read the same way; 0 for a
// text that is not a numbered request.
int NumberedRequestNo(const QVariant& data);
// The same for a request's root element as it stands in the tree handed
// over in process, read as its wire text would be.
TCallAccess NumberedRequestAccess(const TDOMNode& root);
