object ZfdForm1: TZfdForm
  Caption = 'كارت عمليات انبار يك تركيب حساب و تفصيلي'
  ClientWidth = 660
  ClientHeight = 683
  XMLData = '<ZFD/>'
end
