object ZfdForm1: TZfdForm
  Caption = 'محاسبه و ثبت حقوق'
  ClientWidth = 720
  ClientHeight = 400
  XMLData = '<ZFD/>'
end
