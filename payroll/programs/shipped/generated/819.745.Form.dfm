object ZfdForm1: TZfdForm
  Caption = 'پردازههاي اضافي'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
