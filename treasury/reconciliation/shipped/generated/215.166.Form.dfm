object ZfdForm1: TZfdForm
  Caption = 'سطرهاي صورتحسابها'
  ClientWidth = 660
  ClientHeight = 420
  XMLData = '<ZFD/>'
end
