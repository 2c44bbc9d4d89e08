object ZfdForm1: TZfdForm
  Caption = 'فیلدهای اطلاعات اصلی حقوق'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
