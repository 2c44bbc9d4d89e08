-- Version 200: code structure of goods and inventory centres.
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_MatRootDigitCount INTEGER NOT NULL DEFAULT 2;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_MatDefaultLevelCount INTEGER NOT NULL DEFAULT 3;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_MatDefaultDigitCount INTEGER NOT NULL DEFAULT 4;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_ICRootDigitCount INTEGER NOT NULL DEFAULT 2;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_ICDefaultLevelCount INTEGER NOT NULL DEFAULT 2;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_ICDefaultDigitCount INTEGER NOT NULL DEFAULT 4
GO
