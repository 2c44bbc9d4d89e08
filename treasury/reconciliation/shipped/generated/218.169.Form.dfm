object ZfdForm1: TZfdForm
  Caption = 'ريز رخدادها و سطرهاي يك صورت مغايرت'
  ClientWidth = 660
  ClientHeight = 683
  XMLData = '<ZFD/>'
end
