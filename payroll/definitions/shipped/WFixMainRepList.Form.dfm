object ZfdForm1: TZfdForm
  Caption = 'گزارش ماهانه حقوق پرسنل'
  ClientWidth = 720
  ClientHeight = 400
  XMLData = '<ZFD/>'
end
