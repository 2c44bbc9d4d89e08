object ZfdForm1: TZfdForm
  Caption = 'سوابق معوقه يک رکورد اصلي حقوق'
  ClientWidth = 720
  ClientHeight = 400
  XMLData = '<ZFD/>'
end
