-- Version 502: map coordinates of geographic locations and of address-book
-- entries.
ALTER TABLE _GeoLocs ADD COLUMN gl_Coord VARCHAR(40);
ALTER TABLE _AddressBook ADD COLUMN ab_Coord VARCHAR(40)
GO
