// The inventory sheets' part of the program (ui/main/ClientModule.h): the
// sheets' definition module, made after the inventory base modules and the
// vouchers' module, whose handlers its templates take.
#pragma once

void RegisterInvDocumentsClient();
