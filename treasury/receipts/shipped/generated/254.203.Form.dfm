object ZfdForm1: TZfdForm
  Caption = 'سطرهاي اصلي روال دريافت و پرداخت'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
