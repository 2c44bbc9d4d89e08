object ZfdForm1: TZfdForm
  Caption = 'فیلدهای اطلاعات اصلی حقوق'
  ClientWidth = 560
  ClientHeight = 560
  XMLData = '<ZFD/>'
end
