#pragma once

// Hands the server the proformas' write rules.
void RegisterProformasServer();
